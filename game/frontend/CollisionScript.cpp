/*
 * Reacts to a collider entering this object's trigger: the entering object is destroyed, then this
 * object's own name is looked up in a fixed table and the particle systems listed beside it are
 * played. The systems are found by name at the moment of the hit, so the table has to match the
 * names used in the scene.
 */
#include "game/frontend/CollisionScript.h"

#include <array>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Debug.h"
#include "engine/render/ParticleSystem.h"

namespace game {

namespace {

struct CrackDust {
  std::string_view crack;
  std::array<std::string_view, 3> dust;  // empty names are unused places
};

constexpr std::array<CrackDust, 11> kDust = {{
    {"crack1", {"crackParticle1", "crackParticle2", ""}},
    {"crack2", {"crackParticle3", "crackParticle4", "crackParticle5"}},
    {"crack3", {"crackParticle6", "", ""}},
    {"crack4", {"crackParticle7", "crackParticle8", ""}},
    {"crack5", {"crackParticle9", "", ""}},
    {"crack6", {"crackParticle10", "crackParticle11", "crackParticle12"}},
    {"crack7", {"crackParticle13", "crackParticle14", ""}},
    {"crack8", {"crackParticle15", "", ""}},
    {"crack9", {"crackParticle16", "", ""}},
    {"crack10", {"crackParticle17", "crackParticle18", ""}},
    {"crack11", {"crackParticle19", "crackParticle20", ""}},
}};

}  // namespace

void CollisionScript::OnTriggerEnter(engine::Collider& other) {
  engine::Debug::Log("Trigger {}", gameObject().name());
  engine::Debug::Log("Trigger {}", other.gameObject().name());
  engine::Destroy(&other.gameObject());
  for (const CrackDust& c : kDust) {
    // An object whose name is not in the table still destroys what enters, but plays nothing.
    if (c.crack != gameObject().name()) continue;
    for (std::string_view name : c.dust) {
      if (name.empty()) continue;
      engine::GameObject* obj = engine::GameObject::Find(name);
      auto* ps = obj ? obj->GetComponent<engine::ParticleSystem>() : nullptr;
      // A system that is already playing is not restarted by another hit.
      if (ps && !ps->isPlaying()) ps->Play();
    }
  }
}

}  // namespace game
