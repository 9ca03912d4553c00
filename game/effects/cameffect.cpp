#include "game/effects/cameffect.h"

#include "engine/core/Transform.h"
#include "game/effects/ShotShake.h"
#include "game/state/GameManager.h"

namespace game {

void cameffect::Update() {
  if (GameManager::Instance().shootcheck) {
    effects::Shake(transform(), 30, 20);
    // One end per shot, timed from when the shot was first seen.
    if (!IsInvoking("wait")) Invoke("wait", kShotSeconds);
  } else {
    transform().SetLocalEulerAngles(engine::Vector3::zero());
  }
}

void cameffect::wait() {
  GameManager::Instance().shootcheck = false;
}

}  // namespace game
