#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

/// A behaviour that implements this gets `OnPointerUp` from the pointer routing while it is enabled.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  /// When the pointer that pressed its object is released, wherever that happens.
  virtual void OnPointerUp(const PointerEventData& event) = 0;
};

}  // namespace engine
