#include "game/missions/jointed.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/vehicles/FollowCamera.h"
#include "game/common/SceneSwitches.h"
#include "game/state/GameManager.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

void jointed::OnTriggerStay(engine::Collider& other) {
  if (!other.gameObject().CompareTag("joint")) return;
  scene::SetActive(indicate, false);
  GameManager::Instance().i = 3;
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

void jointed::wait() {
  scene::SetActive(map, true);
  scene::SetActive(mapioc, true);
  scene::SetKinematic(player, false);
}

}  // namespace game
