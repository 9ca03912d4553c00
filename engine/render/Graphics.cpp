/*
 * Records each blit, carries the source's pass history over to the destination, then hands the
 * drawing to the backend if an engine with a render subsystem exists.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSubsystem.h"
#include "engine/render/RenderTexture.h"

namespace engine {

void Graphics::Blit(const RenderTexture& source, RenderTexture& destination, const Material* material) {
  const Shader* shader = material ? material->shader() : nullptr;
  blits_.push_back({&source, &destination, material, shader});
  // Blitting a picture onto itself must skip this, as a vector cannot be assigned from its own
  // range.
  if (&source != &destination) {
    destination.passes_.assign(source.passes_.begin(), source.passes_.end());
    destination.sourceCamera_ = source.sourceCamera_;
  }
  if (material) destination.passes_.push_back(shader);
  destination.written_ = true;
  Engine* e = Engine::CurrentOrNull();
  if (RenderSubsystem* r = e ? e->GetSubsystem<RenderSubsystem>() : nullptr)
    r->backend().Blit(source, destination, material);
}

}  // namespace engine
