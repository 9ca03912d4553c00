#pragma once
#include "engine/render/Renderer.h"

namespace engine {

/// Draws the mesh of the object's MeshFilter with its materials.
class MeshRenderer : public Renderer {
 public:
  /// The MeshFilter's mesh; null when the object has no filter or the filter no mesh.
  std::shared_ptr<Mesh> drawnMesh() const override;
};

}  // namespace engine
