/*
 * Couples this object to the player's body with a ball joint and switches the scene to its towing
 * setup. The trigger handler sets the shared control number to 3, and `Update` breaks the coupling
 * once that number is anything else. `wait` then brings the map back and lets the player's body
 * move again.
 */
#include "game/missions/jointed.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BallJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicles/FollowCamera.h"
#include "game/common/SceneSwitches.h"
#include "game/state/GameManager.h"

namespace game {

namespace {
constexpr int kTowingControls = 3;
}

using engine::GameObject;
using engine::Vector3;

// Repeats on every physics step of the contact, so the steps here set fixed values and `Couple`
// returns early once joined.
void jointed::OnTriggerStay(engine::Collider& other) {
  if (!other.gameObject().CompareTag("joint")) return;
  scene::SetActive(indicate, false);
  GameManager::Instance().i = kTowingControls;
  Couple(other);
  scene::SetKinematic(player, true);
  scene::SetActive(cam1, false);
  scene::SetActive(plane, false);
  scene::SetActive(coll, false);
  scene::SetActive(plan1, true);
  scene::SetLocalScale(brake, Vector3::zero());
  scene::SetLocalScale(brake1, Vector3::one() * 0.8f);
  if (auto* follow = cam ? cam->GetComponent<engine::FollowCamera>() : nullptr) {
    follow->distance = 25;
    follow->height = 9;
  }
  Invoke("wait", 1);
}

void jointed::Couple(const engine::Collider& hitch) {
  auto* towing = player ? player->GetComponent<engine::Rigidbody>() : nullptr;
  // Both ends need a rigid body; without either, the scene still switches but nothing is joined.
  if (!towing || !GetComponent<engine::Rigidbody>()) return;
  // The kept joint is tried first, then one already on the object; one is added only if both fail.
  engine::BallJoint* joint = joint_.get();
  if (!joint) {
    joint = GetComponent<engine::BallJoint>();
    if (!joint) joint = gameObject().AddComponent<engine::BallJoint>();
    joint_ = joint;
  }
  // The hook stays where it first caught while the hitch lingers in the volume.
  if (joint->connectedBody.get() == towing) return;
  // The hook at the end of the drawbar (the volume's middle) is drawn onto the hitch.
  const Vector3 hook = coll ? coll->transform().position() : hitch.transform().position();
  joint->Connect(*towing, hook, hitch.transform().position());
}

void jointed::Update() {
  if (hooked() && GameManager::Instance().i != kTowingControls) unhook();
}

void jointed::OnDisable() {
  unhook();
}

void jointed::wait() {
  scene::SetActive(map, true);
  scene::SetActive(mapioc, true);
  scene::SetKinematic(player, false);
}

void jointed::unhook() {
  if (engine::BallJoint* joint = joint_.get()) joint->Break();
}

bool jointed::hooked() const {
  const engine::BallJoint* joint = joint_.get();
  // The reference outlives `unhook`, so a joint alone proves nothing; it must also have a
  // connected body.
  return joint && joint->connectedBody;
}

}  // namespace game
