/*
 * Picks the target once at start, so a later change of level number does not move it; each frame
 * then only turns the object.
 */
#include "game/motion/ArrowFocus.h"

#include "game/motion/Facing.h"
#include "game/state/GameManager.h"

namespace game {

void ArrowFocus::Start() {
  instance = this;
  const int level = GameManager::Instance().i_CurrentLevel;
  if (level >= 1 && level <= static_cast<int>(Incident.size()))
    target = Incident[static_cast<size_t>(level - 1)];
}

void ArrowFocus::Update() {
  motion::Face(transform(), target.get());
}

void ArrowFocus::OnDestroy() {
  // A newer instance stays registered when an older one goes.
  if (instance == this) instance = nullptr;
}

}  // namespace game
