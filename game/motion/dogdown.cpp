/*
 * Sends its own object along a straight local path, after placing two other objects when the
 * game's `count` is 2.
 */
#include "game/motion/dogdown.h"

#include "engine/tween/Tween.h"
#include "game/state/GameManager.h"

namespace game {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenArgs;

namespace {
const engine::Vector3 kDogTurn{-1.5f, 180, 0};
}  // namespace

void dogdown::Start() {
  if (GameManager::Instance().count == 2) {
    // Each reference is tested by itself, so one dog is still placed when the other is not set.
    if (dog) {
      dog->transform().SetLocalPosition({2.63f, 2, -10});
      dog->transform().SetLocalEulerAngles(kDogTurn);
    }
    if (dog1) {
      dog1->transform().SetLocalPosition({2.63f, 1.62f, -3.67f});
      dog1->transform().SetLocalEulerAngles(kDogTurn);
    }
  }
  Tween::MoveTo(&gameObject(), TweenArgs().z(-23).y(0.07f).speed(1.5f).ease(Ease::Linear).local());
}

}  // namespace game
