#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

/// A behaviour that implements this gets `OnPointerDown` from the pointer routing while it is enabled.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  /// When a press lands on its object (or on a child with no handler of its own).
  virtual void OnPointerDown(const PointerEventData& event) = 0;
};

}  // namespace engine
