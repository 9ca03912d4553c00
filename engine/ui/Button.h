#pragma once
#include "engine/core/EventBinding.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// A canvas button: a press released over it calls its bindings, while it is interactable and enabled.
class Button : public Selectable, public IPointerClickHandler {
 public:
  EventList onClick;

  void OnPointerClick(const PointerEventData& event) override;
  /// Clicks it from code, as a tap would (nothing when it is not interactable).
  void Press();
};

}  // namespace engine
