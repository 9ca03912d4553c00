#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace game {

/// On each on-screen bike pedal ("Gas", "Brake", "Left", "Right" or "Shift", told by its object's name):
/// turns the press into a smoothed input and hands it to the bike's rider controller.
class Controller_bike_zee : public engine::Behaviour,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler {
 public:
  engine::Ref<engine::GameObject> PLAYER;  ///< carries the bike's rider controller
  float input = 0;
  float sensitivity = 5;  ///< input gained or lost per second
  bool pressing = false;
  bool steer_bool = false, valL = false, valR = false;

  void OnPointerDown(const engine::PointerEventData& event) override;
  void OnPointerUp(const engine::PointerEventData& event) override;
  void Update() override;
};

}  // namespace game
