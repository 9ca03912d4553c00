#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

/// A behaviour that implements this gets `OnDrag` from the pointer routing while it is enabled.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  /// Each time the pointer that pressed its object moves, until it is released.
  virtual void OnDrag(const PointerEventData& event) = 0;
};

}  // namespace engine
