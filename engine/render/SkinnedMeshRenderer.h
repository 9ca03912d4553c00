#pragma once
#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

/// A renderer for a character mesh it holds itself. Bones are not simulated: the mesh is drawn at the
/// object's transform.
class SkinnedMeshRenderer : public Renderer {
 public:
  Mesh* drawnMesh() const override { return sharedMesh.get(); }

  std::shared_ptr<Mesh> sharedMesh;
};

}  // namespace engine
