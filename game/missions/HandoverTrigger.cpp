#include "game/missions/HandoverTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/SceneSwitches.h"
#include "game/gameplay/controlshide.h"

namespace game {

void HandoverTrigger::Start() {
  done_ = false;
}

void HandoverTrigger::OnTriggerEnter(engine::Collider& other) {
  if (done_ || !player) return;
  engine::Rigidbody* body = other.attachedRigidbody();
  if (!body || &body->gameObject() != player.get()) return;
  engine::GameObject* gameplay = engine::GameObject::Find("GamePlay");
  auto* hider = gameplay ? gameplay->GetComponent<controlshide>() : nullptr;
  if (!hider) return;
  done_ = true;
  scene::SetKinematic(player, true);
  if (craft && dock) {
    craft->transform().SetPosition(dock->transform().position());
    craft->transform().SetRotation(dock->transform().rotation());
  }
  hider->fad();
  // The place is passed for good: its line and its mark on the map go with it.
  gameObject().SetActive(false);
}

}  // namespace game
