/*
 * Reacts to the craft touching the water by playing a sound and spawning a splash, each skipped on
 * its own if its object is missing.
 */
#include "game/missions/chaup.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collision.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

void chaup::OnCollisionEnter(const engine::Collision& collision) {
  GameObject* other = collision.gameObject();
  if (!other || other->name() != "WaterProNighttime") return;
  if (auto* sound = boat ? boat->GetComponent<engine::AudioSource>() : nullptr) sound->Play();
  // The count is checked first because contacts[0] exists only with at least one contact.
  if (splash && collision.contactCount > 0)
    engine::Instantiate(splash.get(), collision.contacts[0].point, engine::Quaternion::identity());
}

}  // namespace game
