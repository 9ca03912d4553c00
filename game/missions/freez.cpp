/*
 * Switches the vehicle between floating and driving by the tag of the trigger it enters. "force"
 * and "force2" turn gravity off and call `Float`; "force1" and "force3" are their counterparts,
 * which call `Land` and hide what the matching entry showed. Both pairs share the body and the
 * camera, but each has its own objects and its own `use` entry.
 */
#include "game/missions/freez.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/SceneSwitches.h"
#include "game/state/GameManager.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {

engine::Rigidbody* BodyOf(const engine::Ref<GameObject>& obj) {
  return obj ? obj->GetComponent<engine::Rigidbody>() : nullptr;
}

}  // namespace

void freez::Start() {
  i = 0.25f;
}

void freez::Float() {
  if (engine::Rigidbody* body = BodyOf(player)) {
    body->SetAngularDrag(0.05f);
    // A single push on entry; the low angular drag lets the tumble carry on.
    body->AddTorque(transform().forward() * 15000 * engine::Time::deltaTime);
  }
  scene::SetActive(camer, true);
}

void freez::Land() {
  if (engine::Rigidbody* body = BodyOf(player)) {
    // Mass is set outright, not restored, so the vehicle lands with 1000 whatever it had before.
    body->SetMass(1000);
    body->SetUseGravity(true);
    body->SetConstraints(engine::RigidbodyConstraints::None);
  }
  scene::SetActive(camer, false);
}

void freez::OnTriggerEnter(engine::Collider& other) {
  GameObject& volume = other.gameObject();
  engine::Rigidbody* body = BodyOf(player);
  if (volume.CompareTag("force")) {
    if (body) body->SetUseGravity(false);
    scene::SetActive(coll, true);
    Float();
    scene::SetActive(scene::At(use, 0), true);
  } else if (volume.CompareTag("force2")) {
    if (body) body->SetUseGravity(false);
    scene::SetActive(coll2, true);
    Float();
    scene::SetActive(scene::At(use, 1), true);
  } else if (volume.CompareTag("force1")) {
    scene::SetActive(coll1, false);
    scene::SetActive(coll, false);
    Land();
    scene::SetActive(scene::At(use, 0), false);
  } else if (volume.CompareTag("force3")) {
    // This exit also raises the shared flag that `load` reads in its trigger check.
    GameManager::Instance().down = true;
    scene::SetActive(coll3, false);
    scene::SetActive(coll2, false);
    Land();
    scene::SetActive(scene::At(use, 1), false);
  }
}

void freez::wait() {
  scene::SetActive(camer, false);
}

}  // namespace game
