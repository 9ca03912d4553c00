#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ResetOnCopy.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {

/// Base of the widgets the player works (buttons, sliders, toggles, text fields): an `interactable` switch
/// and the pressed state. A widget that is not interactable still catches presses (they go no further) but
/// does nothing with them.
class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  Selectable() = default;
  Selectable(const Selectable&) = default;

  bool interactable = true;

  /// Interactable, enabled and on an active object.
  bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
  /// Held down by a pointer that pressed it.
  bool isPressed() const { return live_.pressed; }

  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  void OnDisable() override;

 private:
  // Run-time state: a copy starts it afresh.
  struct Live {
    bool pressed = false;
  };
  ResetOnCopy<Live> live_;
};

}  // namespace engine
