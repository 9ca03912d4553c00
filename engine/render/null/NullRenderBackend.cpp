/*
 * Records each camera draw and presented picture of a frame instead of drawing. `BeginFrame` must
 * come first: it sets the counts to zero but leaves the vectors alone, and later calls overwrite
 * old entries.
 */
#include "engine/render/null/NullRenderBackend.h"

#include "engine/render/RenderTexture.h"

namespace engine {

void NullRenderBackend::BeginFrame(int screenWidth, int screenHeight) {
  ++framesBegun_;
  width_ = screenWidth;
  height_ = screenHeight;
  drawCount_ = 0;
  presentedCount_ = 0;
}

void NullRenderBackend::DrawCamera(const CameraView& view, RenderTexture* target) {
  // Grows only when this frame has more draws than any before it.
  if (drawCount_ == draws_.size()) draws_.emplace_back();
  CameraDraw& d = draws_[drawCount_++];
  d.camera = view.camera;
  d.cullingMask = view.cullingMask;
  d.target = target;
  // Copies the pointers, so the record does not depend on the view's list afterwards.
  d.renderers.assign(view.renderers.begin(), view.renderers.end());
  d.lights = view.lights.size();
  d.particleSystems = view.particleSystems.size();
  d.textMeshes = view.textMeshes.size();
}

void NullRenderBackend::PresentCamera(const Camera& camera, const RenderTexture& picture, const Rect&) {
  if (presentedCount_ == presented_.size()) presented_.emplace_back();
  Presented& p = presented_[presentedCount_++];
  p.camera = &camera;
  p.passes.assign(picture.passes().begin(), picture.passes().end());
}

}  // namespace engine
