#include "game/missions/Bridg.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/SceneSwitches.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

void Bridg::Start() {
  BrigdePart.clear();
  for (const auto& child : gameObject().children()) BrigdePart.emplace_back(child.get());
}

void Bridg::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag("myCar")) StartCoroutine(Collapse());
}

engine::Routine Bridg::Collapse() {
  timer = 0.35f;
  // The last part stays in the list: the routine goes on working it for as long as the bridge stands.
  while (!BrigdePart.empty()) {
    scene::SetKinematic(BrigdePart.front(), false);
    co_await engine::WaitForSeconds(timer);
    if (BrigdePart.empty()) co_return;
    if (GameObject* part = BrigdePart.front().get())
      if (auto* box = part->GetComponent<engine::BoxCollider>()) box->SetIsTrigger(true);
    if (BrigdePart.size() > 1) BrigdePart.erase(BrigdePart.begin());
  }
}

void Bridg::wait() {
  scene::SetActive(waring, false);
}

}  // namespace game
