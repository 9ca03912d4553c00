/*
 * Walks the tree under `XXX` once by recursion, counting objects, adding colliders and removing
 * animation components.
 */
#include "game/motion/mesher.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/platform/Debug.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace game {

void mesher::Start() {
  // With no root set nothing is walked, and the log still reports the count.
  if (XXX) Visit(*XXX);
  engine::Debug::Log("mesher: {} objects prepared", count_objects);
}

bool mesher::Visit(engine::GameObject& obj) {
  // The marker itself is neither counted nor changed. The false passes up through the callers, so
  // later siblings at higher levels are skipped too.
  if (obj.name() == kStopAt) return false;
  ++count_objects;
  if (auto* renderer = obj.GetComponent<engine::Renderer>();
      renderer && !obj.GetComponent<engine::Collider>()) {
    // Added even when there is no drawn mesh; no triangles are set then.
    auto* collider = obj.AddComponent<engine::MeshCollider>();
    if (const engine::Mesh* mesh = renderer->drawnMesh())
      collider->SetTriangles(mesh->vertices, mesh->triangles);
  }
  if (auto* animator = obj.GetComponent<engine::Animator>()) engine::Destroy(animator);
  if (auto* animation = obj.GetComponent<engine::Animation>()) engine::Destroy(animation);
  // Children may gain components on the way; the list of children itself does not change.
  for (size_t k = 0; k < obj.children().size(); ++k)
    if (!Visit(*obj.children()[k])) return false;
  return true;
}

}  // namespace game
