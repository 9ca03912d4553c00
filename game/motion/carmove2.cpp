/*
 * Looks up "Car_7" by name every frame and asks for the same looping 25-second drive to local z
 * 210.
 */
#include "game/motion/carmove2.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/state/GameManager.h"

namespace game {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenArgs;

void carmove2::Update() {
  if (engine::GameObject* car = engine::GameObject::Find("Car_7"))
    Tween::MoveTo(car, TweenArgs().z(210).time(25).ease(Ease::Linear).local().loop(LoopType::Loop));
}

}  // namespace game
