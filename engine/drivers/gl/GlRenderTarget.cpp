/*
 * Keeps a framebuffer with its colour texture and depth buffer, sized to the picture it belongs
 * to. For is the way in for drawing: it makes, replaces or resizes the target held by the picture.
 * ColorOf is the way in for sampling: it only looks up what For left there. Both accept a target
 * only from the same living context, since GL names mean nothing in another one.
 */
#include "engine/drivers/gl/GlRenderTarget.h"

#include "engine/render/RenderTexture.h"

namespace engine {

GlRenderTarget::~GlRenderTarget() {
  Release();
}

void GlRenderTarget::Release() {
  // With the context dead its buffers are gone too, so no GL call is made.
  if (!fbo_ || !life_ || !life_->alive) return;
  glDeleteFramebuffers(1, &fbo_);
  glDeleteTextures(1, &color_);
  glDeleteRenderbuffers(1, &depth_);
  fbo_ = color_ = depth_ = 0;
}

GlRenderTarget& GlRenderTarget::For(RenderTexture& picture, const std::shared_ptr<GlContextLife>& current) {
  auto* data = dynamic_cast<GlRenderTarget*>(picture.backendData.get());
  if (!data || !GlContextLife::SameLiving(data->life_, *current)) {
    auto fresh = std::make_unique<GlRenderTarget>(current);
    data = fresh.get();
    picture.backendData = std::move(fresh);
  }
  // A new target is 0 by 0, so this test also makes its first buffers.
  if (data->width_ != picture.width() || data->height_ != picture.height())
    data->Resize(picture.width(), picture.height());
  return *data;
}

GLuint GlRenderTarget::ColorOf(const RenderTexture& picture, const GlContextLife& current) {
  auto* data = dynamic_cast<const GlRenderTarget*>(picture.backendData.get());
  return data && GlContextLife::SameLiving(data->life_, current) ? data->color_ : 0;
}

void GlRenderTarget::Resize(int width, int height) {
  Release();
  width_ = width;
  height_ = height;
  glGenFramebuffers(1, &fbo_);
  glGenTextures(1, &color_);
  glGenRenderbuffers(1, &depth_);
  glBindTexture(GL_TEXTURE_2D, color_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  // The new framebuffer stays bound on return; a caller drawing elsewhere must bind its own.
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
}

}  // namespace engine
