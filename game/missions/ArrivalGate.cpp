/*
 * Switches a mission stage's objects when a body with the right tag enters, latched by `reached_`.
 */
#include "game/missions/ArrivalGate.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/common/SceneSwitches.h"

namespace game {

void ArrivalGate::OnTriggerEnter(engine::Collider& other) {
  if (reached_ || arrivalTag.empty() || !other.gameObject().CompareTag(arrivalTag)) return;
  reached_ = true;
  // Hiding comes first, so an object in both lists ends up shown.
  for (const auto& o : close) scene::SetActive(o, false);
  for (const auto& o : open) scene::SetActive(o, true);
  if (sound)
    if (auto* source = sound->GetComponent<engine::AudioSource>()) source->Play();
}

}  // namespace game
