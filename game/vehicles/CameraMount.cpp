/*
 * Copies this object's world pose to the shared camera once; an empty cam is skipped.
 */
#include "game/vehicles/CameraMount.h"

#include "engine/core/GameObject.h"

namespace game {

void CameraMount::Start() {
  engine::GameObject* camera = cam.get();
  if (!camera) return;
  camera->transform().SetPosition(transform().position());
  camera->transform().SetRotation(transform().rotation());
}

}  // namespace game
