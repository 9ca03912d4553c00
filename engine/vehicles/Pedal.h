#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {

/// An on-screen pedal ("Gas", "Brake", "Left", "Right"): held while a pointer presses its object. The car
/// controller reads `pressed`; `input` is the pedal's travel, which follows `pressed` at `sensitivity`.
class Pedal : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool pressed = false;   ///< Held now; game code may also press and release it.
  float input = 0;        ///< 0..1; game code may write it, the next frame moves it on from there.
  float sensitivity = 5;  ///< Travel per second of game time.

  Pedal() = default;
  /// Copies the settings and where the pedal is.
  Pedal(const Pedal&) = default;

  /// Every frame: moves `input` towards 1 while held, towards 0 otherwise.
  void Update() override;
  /// A pedal taken off the screen lets go, since its release may never reach it.
  /// Joins the pointer routing, so that a press on the pedal's collider reaches it.
  void OnEnable() override;
  void OnDisable() override;

  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
};

}  // namespace engine
