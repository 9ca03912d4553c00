/*
 * Turns the pointer into a world point each frame by a ray from the main camera, turns the model
 * to it, passes the held button and the R key to the gun, then writes the text. The gun fires in
 * its own LateUpdate, so the text shows the count from before this frame's shot.
 */
#include "game/combat/GunAim.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Ray.h"
#include "engine/ui/SpriteTextMesh.h"
#include "game/combat/GunController.h"

namespace game {

void GunAim::Update() {
  GunController* g = gun.get();
  engine::Camera* camera = engine::Camera::main();
  if (!g || !camera) return;
  const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
  engine::RaycastHit hit;
  const engine::Vector3 aim =
      engine::Physics::Raycast(ray.origin, ray.direction, aimDistance, g->hitLayers, hit)
          ? hit.point
          : ray.GetPoint(aimDistance);
  if (engine::GameObject* m = model.get()) m->transform().LookAt(aim);
  if (engine::Input::GetMouseButton(0)) g->Fire(aim);
  if (engine::Input::GetKeyDown(engine::KeyCode::R)) g->Reload();
  // With 5 rounds loaded and 3 clips in stock this reads "05 / 03"; a stock below zero is shown as
  // 00.
  if (engine::SpriteTextMesh* text = ammoText.get())
    text->text = g->Reloading() ? std::string("RELOADING")
                                : fmt::format("{:02} / {:02}", g->currentRounds, std::max(0, g->totalClips));
}

}  // namespace game
