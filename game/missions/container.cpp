/*
 * Combines two independent motions: a tween started once moves the height back and forth, while
 * Update sets the tilt each frame.
 */
#include "game/missions/container.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

void container::Start() {
  engine::Tween::MoveTo(&gameObject(), engine::TweenArgs()
                                           .y(3.7f)
                                           .loop(engine::LoopType::PingPong)
                                           .local()
                                           .speed(0.25f)
                                           .ease(engine::Ease::Linear));
}

void container::Update() {
  // The sine keeps the tilt within one degree either way, with a full swing about every 0.9 s. The
  // yaw is written as 0 each time.
  const float sway = std::sin(7 * static_cast<float>(engine::Time::time));
  transform().SetLocalEulerAngles(Vector3(sway, 0, sway));
}

}  // namespace game
