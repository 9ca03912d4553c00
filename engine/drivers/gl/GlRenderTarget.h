#pragma once
#include <epoxy/gl.h>

#include <memory>

#include "engine/render/BackendData.h"
#include "engine/drivers/gl/GlContextLife.h"

namespace engine {

class RenderTexture;

/// A framebuffer with a colour texture and a depth buffer: a camera's picture for image effects (kept on
/// RenderTexture::backendData) or the backend's own screen picture.
class GlRenderTarget : public BackendData {
 public:
  explicit GlRenderTarget(std::shared_ptr<GlContextLife> life) : life_(std::move(life)) {}
  ~GlRenderTarget() override;
  GlRenderTarget(const GlRenderTarget&) = delete;
  GlRenderTarget& operator=(const GlRenderTarget&) = delete;

  /// The framebuffer of `picture` for the context `current`, made at the picture's size.
  static GlRenderTarget& For(RenderTexture& picture, const std::shared_ptr<GlContextLife>& current);
  /// The colour texture of a picture already drawn; 0 when it never was.
  static GLuint ColorOf(const RenderTexture& picture, const GlContextLife& current);

  /// Makes (or remakes, at a new size) the buffers.
  void Resize(int width, int height);
  GLuint framebuffer() const { return fbo_; }
  GLuint color() const { return color_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void Release();
  std::shared_ptr<GlContextLife> life_;
  GLuint fbo_ = 0, color_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace engine
