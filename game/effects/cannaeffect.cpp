#include "game/effects/cannaeffect.h"

#include "engine/core/Transform.h"
#include "game/effects/ShotShake.h"
#include "game/state/GameManager.h"

namespace game {

void cannaeffect::Update() {
  if (GameManager::Instance().shootcheck) {
    effects::Shake(transform(), 6, 2);
    // One end per shot, timed from when the shot was first seen.
    if (!IsInvoking("wait")) Invoke("wait", kShotSeconds);
  } else {
    transform().SetLocalEulerAngles(engine::Vector3::zero());
  }
}

void cannaeffect::wait() {
  GameManager::Instance().shootcheck = false;
}

}  // namespace game
