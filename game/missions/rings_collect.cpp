/*
 * Each ring counts itself once into the GameManager's shared `rings_collected`, and that total,
 * not the ring's own identity, picks the markers to switch.
 */
#include "game/missions/rings_collect.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/common/SceneSwitches.h"
#include "game/gameplay/GameController.h"
#include "game/state/GameManager.h"

namespace game {

void rings_collect::Start() {
  once = false;
  instance = this;
}

void rings_collect::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void rings_collect::OnTriggerEnter(engine::Collider&) {
  if (!gameObject().CompareTag("point") || once) return;
  once = true;
  GameManager& g = GameManager::Instance();
  const int n = ++g.rings_collected;
  if (sound)
    if (auto* source = sound->GetComponent<engine::AudioSource>()) source->Play();
  // The first ring gives n = 1, hiding entry 0 and showing entry 1; ring 25 therefore needs a 26th
  // entry, and with either marker missing neither changes.
  if (n < 1 || n > kMarkedRings) return;
  engine::GameObject* passed = scene::At(arrows, static_cast<size_t>(n - 1));
  engine::GameObject* next = scene::At(arrows, static_cast<size_t>(n));
  if (!passed || !next) return;
  passed->SetActive(false);
  next->SetActive(true);
  if (GameController::instance) GameController::instance->GetTransform(passed);
}

}  // namespace game
