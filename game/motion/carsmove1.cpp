/*
 * Looks up "Car_6" by name every frame and asks for the same looping 15-second drive to local z
 * 460.5.
 */
#include "game/motion/carsmove1.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/state/GameManager.h"

namespace game {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenArgs;

void carsmove1::Update() {
  if (engine::GameObject* car = engine::GameObject::Find("Car_6"))
    Tween::MoveTo(car, TweenArgs().z(460.5f).time(15).ease(Ease::Linear).local().loop(LoopType::Loop));
}

}  // namespace game
