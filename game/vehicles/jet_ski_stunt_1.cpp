/*
 * Runs the stunt as two flags stepped by the craft's height. Entering the trigger sets
 * `b_coll_on`, the first frame below `kStuntHeight` swaps it for `b_coll_on2`, and climbing back
 * above clears that and undoes the tiles and the camera. The flip, the camera's switch-off and the
 * return to full speed are delayed calls made by name.
 */
#include "game/vehicles/jet_ski_stunt_1.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenArgs.h"

namespace game {

namespace {
constexpr std::array<std::string_view, 4> kTiles = {"Tile1", "Tile2", "Tile3", "Tile4"};
}  // namespace

void jet_ski_stunt_1::Start() {
  jetski = engine::GameObject::Find("JETSKI");
}

void jet_ski_stunt_1::SetTilesPassable(bool passable) {
  for (std::string_view name : kTiles)
    if (engine::GameObject* tile = engine::GameObject::Find(name))
      if (auto* box = tile->GetComponent<engine::BoxCollider>()) box->SetIsTrigger(passable);
}

void jet_ski_stunt_1::SetStuntCamera(bool on) {
  // The side camera may be switched off, so it is reached through its holder, which stays on.
  if (engine::GameObject* holder = engine::GameObject::Find("0A"))
    if (engine::Transform* cam = holder->transform().Find("CameraX")) cam->gameObject().SetActive(on);
}

void jet_ski_stunt_1::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("JET")) return;
  SetStuntCamera(true);
  b_coll_on = true;
  // The tiles open in `ROTX`, not here, so they stay solid until this delayed call runs.
  Invoke("ROTX", 0.003f);
}

void jet_ski_stunt_1::ROTX() {
  SetTilesPassable(true);
  if (jetski)
    engine::Tween::RotateTo(jetski.get(),
                            engine::TweenArgs().x(43).time(1.5f).ease(engine::Ease::Linear).local());
}

// The tag is not checked here, so any collider leaving schedules the return to full speed.
void jet_ski_stunt_1::OnTriggerExit(engine::Collider&) {
  Invoke("RESUME_TIME", 0.35f);
}

void jet_ski_stunt_1::RESUME_TIME() {
  engine::Time::timeScale = 1;
}

void jet_ski_stunt_1::Update() {
  if (!jetski) return;
  const engine::Vector3 at = jetski->transform().position();
  // Both height tests are strict: 29.9 counts as down and 30.1 as back up, while exactly 30
  // changes neither flag.
  if (b_coll_on && at.y < kStuntHeight) {
    b_coll_on = false;
    if (engine::GameObject* dome = engine::GameObject::Find("Dome")) {
      const engine::Vector3 d = dome->transform().position();
      // Only x and z follow the craft; the marker keeps its own height.
      dome->transform().SetPosition({at.x, d.y, at.z});
    }
    b_coll_on2 = true;
  } else if (b_coll_on2 && at.y > kStuntHeight) {
    b_coll_on2 = false;
    SetTilesPassable(false);
    // The side camera stays on for one more second after the tiles turn solid.
    Invoke("cam_fo0", 1);
  }
}

void jet_ski_stunt_1::cam_fo0() {
  SetStuntCamera(false);
}

}  // namespace game
