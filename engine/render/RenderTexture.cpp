/*
 * Creates pictures and passes requests for temporary ones to the running render subsystem's pool.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/RenderSubsystem.h"

namespace engine {

// Sizes are raised to at least 1: 0 by 480 becomes 1 by 480.
RenderTexture::RenderTexture(int width, int height, std::string name)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), name_(std::move(name)) {
  passes_.reserve(8);
}

RenderTexture* RenderTexture::GetTemporary(int width, int height) {
  Engine* e = Engine::CurrentOrNull();
  RenderSubsystem* r = e ? e->GetSubsystem<RenderSubsystem>() : nullptr;
  return r ? r->AcquireTexture(width, height) : nullptr;
}

// Only marks it free; the pool still owns it.
void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
  if (texture) texture->inUse_ = false;
}

}  // namespace engine
