/*
 * Keeps the first copy to start across scenes; destroying a duplicate leaves the shared pointer to
 * the survivor alone.
 */
#include "game/audio/BgSoundController.h"

#include "engine/core/GameObject.h"

namespace game {

void BgSoundController::Start() {
  if (instance && instance != this) {
    engine::Destroy(&gameObject());
    return;
  }
  instance = this;
  engine::DontDestroyOnLoad(&gameObject());
}

void BgSoundController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

}  // namespace game
