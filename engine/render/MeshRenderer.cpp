#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace engine {

std::shared_ptr<Mesh> MeshRenderer::drawnMesh() const {
  const MeshFilter* f = GetComponent<MeshFilter>();
  return f ? f->mesh : nullptr;
}

}  // namespace engine
