/*
 * One long tween is paused, resumed and retimed from `speed`. Pausing is checked every frame, but
 * resuming waits for the half-second check, so the crank may start up to half a second late.
 */
#include "game/motion/LoopRotate_X.h"

#include "engine/tween/Tween.h"
#include "engine/tween/TweenArgs.h"

namespace game {

namespace {
constexpr float kStill = 0.3f;
constexpr float kFaster = 10;
constexpr float kFastest = 20;
}  // namespace

void LoopRotate_X::Start() {
  spin_ = engine::Tween::RotateTo(&gameObject(), engine::TweenArgs()
                                                     .x(108000)
                                                     .speed(200)
                                                     .ease(engine::Ease::Linear)
                                                     .loop(engine::LoopType::Loop)
                                                     .local());
  // Must follow the assignment of `spin_`, which the check may retime at once.
  rotate_round();
}

void LoopRotate_X::Update() {
  if (speed < kStill) engine::Tween::Pause(&gameObject());
}

void LoopRotate_X::rotate_round() {
  if (speed < kStill) {
    engine::Tween::Pause(&gameObject());
  } else {
    // Speed 12 sets 360 s, or 300 degrees a second, and speed 25 sets 225 s, or 480; below 10 the
    // last duration stays.
    if (speed >= kFaster)
      spin_.SetDuration(speed > kFaster && speed < kFastest ? kMiddleDuration : kFastDuration);
    engine::Tween::Resume(&gameObject());
  }
  Invoke("rotate_round", 0.5f);
}

}  // namespace game
