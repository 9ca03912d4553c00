/*
 * Finds the mesh to draw through a cached filter reference, and routes colour tweens to the first
 * material: reading uses the shared one, writing goes through material().
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"

namespace engine {

Mesh* MeshRenderer::drawnMesh() const {
  const MeshFilter* f = live_.filter.get();
  if (!f) {
    f = GetComponent<MeshFilter>();
    live_.filter = f;
  }
  return f ? f->mesh.get() : nullptr;
}

Color MeshRenderer::tweenColor() const {
  const auto& m = sharedMaterial();
  return m ? m->color() : Color::white();
}

void MeshRenderer::SetTweenColor(const Color& c) {
  if (Material* m = material()) m->SetColor(c);
}

}  // namespace engine
