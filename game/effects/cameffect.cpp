#include "game/effects/cameffect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/state/GameManager.h"

namespace game {

namespace {
constexpr float kShakeFor = 0.25f;
}

void cameffect::Update() {
  if (GameManager::Instance().shootcheck) {
    const float t = static_cast<float>(engine::Time::time);
    transform().SetLocalEulerAngles(engine::Vector3(std::sin(30 * t), 0, std::sin(20 * t)));
    Invoke("wait", kShakeFor);
  } else {
    transform().SetLocalEulerAngles(engine::Vector3::zero());
  }
}

void cameffect::wait() {
  GameManager::Instance().shootcheck = false;
}

}  // namespace game
