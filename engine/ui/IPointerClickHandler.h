#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

/// A behaviour that implements this gets `OnPointerClick` from the pointer routing while it is enabled.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  /// When a press on its object is released over the same object.
  virtual void OnPointerClick(const PointerEventData& event) = 0;
};

}  // namespace engine
