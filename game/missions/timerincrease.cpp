#include "game/missions/timerincrease.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/common/SceneSwitches.h"
#include "game/state/GameManager.h"

namespace game {

namespace {
constexpr std::array<float, 3> kBonus = {10, 12, 15};
}  // namespace

float timerincrease::BonusOf(int choice) {
  return choice >= 0 && choice < static_cast<int>(kBonus.size()) ? kBonus[static_cast<size_t>(choice)] : 0;
}

void timerincrease::Start() {
  a = engine::Random::Range(0, 3);
  i = 0;
}

void timerincrease::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& item = other.gameObject();
  if (!item.CompareTag("timer1")) return;
  if (sound)
    if (auto* source = sound->GetComponent<engine::AudioSource>()) source->Play();
  i = item.name() == "t1" ? 1 : item.name() == "t2" ? 2 : 3;
  item.SetActive(false);
  // The countdown works from `timer` and redraws the seconds from it every frame, so the bonus goes there:
  // a pickup really lengthens the run.
  GameManager::Instance().timer += BonusOf(a);
  Invoke("wait", kBack);
}

void timerincrease::wait() {
  scene::SetActive(scene::At(timers, static_cast<size_t>(i == 1 ? 0 : i == 2 ? 1 : 2)), true);
}

}  // namespace game
