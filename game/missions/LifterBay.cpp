/*
 * Polls the craft's body each frame and starts the lift once, after a delay.
 */
#include "game/missions/LifterBay.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/SceneSwitches.h"

namespace game {

void LifterBay::Update() {
  if (due_) return;
  engine::GameObject* craft = player.get();
  const auto* body = craft ? craft->GetComponent<engine::Rigidbody>() : nullptr;
  if (!body || !body->isKinematic()) return;
  // A craft frozen elsewhere is kinematic too, so distance decides.
  if ((craft->transform().position() - transform().position()).magnitude() > reach) return;
  // Later frames return early, so Parked is scheduled only once.
  due_ = true;
  Invoke("Parked", delay);
}

void LifterBay::Parked() {
  for (const auto& obj : shown) scene::SetActive(obj, true);
  onParked.Invoke();
}

}  // namespace game
