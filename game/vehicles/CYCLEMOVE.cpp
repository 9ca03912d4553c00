#include "game/vehicles/CYCLEMOVE.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace game {

void CYCLEMOVE::Update() {
  // The same request every frame leaves the running stretch alone.
  if (engine::GameObject* truck = engine::GameObject::Find("Model_Truck"))
    engine::Tween::MoveTo(
        truck,
        engine::TweenArgs().z(208).time(90).ease(engine::Ease::Linear).loop(engine::LoopType::Loop).local());
}

}  // namespace game
