/*
 * Hands the whole pulse to one tween at start, so no per-frame code is needed: the ping-pong loop
 * keeps reversing the one-second swell.
 */
#include "game/vehicles/timescale.h"

#include "engine/tween/Tween.h"
#include "engine/tween/TweenArgs.h"

namespace game {

void timescale::Start() {
  engine::Tween::ScaleTo(&gameObject(), engine::TweenArgs()
                                            .scale({2.9f, 2.9f, 2.9f})
                                            .time(1)
                                            .ease(engine::Ease::OutElastic)
                                            .loop(engine::LoopType::PingPong));
}

}  // namespace game
