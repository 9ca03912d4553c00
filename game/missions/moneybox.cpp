/*
 * Animates the object in two independent ways: a tween started once moves its local height back
 * and forth, while every frame overwrites its local rotation.
 */
#include "game/missions/moneybox.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenArgs.h"

namespace game {

void moneybox::Start() {
  engine::Tween::MoveTo(&gameObject(), engine::TweenArgs()
                                           .y(-0.505f)
                                           .speed(0.05f)
                                           .ease(engine::Ease::Linear)
                                           .loop(engine::LoopType::PingPong)
                                           .local());
}

void moneybox::Update() {
  // The sine keeps the tilt within one degree either way, swinging fully about every 1.26 s.
  const auto a = static_cast<float>(std::sin(5 * engine::Time::time));
  transform().SetLocalEulerAngles({a, 0, a});
}

}  // namespace game
