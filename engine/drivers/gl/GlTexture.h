#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <memory>

#include "engine/render/BackendData.h"
#include "engine/drivers/gl/GlContextLife.h"

namespace engine {

class Texture2D;

/// A texture on the GPU: a picture's copy (kept on Texture2D::backendData, uploaded again when the picture
/// is applied) or one the backend makes for itself (the glyph atlas, the particle disc).
class GlTexture : public BackendData {
 public:
  explicit GlTexture(std::shared_ptr<GlContextLife> life);
  ~GlTexture() override;
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;

  /// The GL texture of `picture` for the context `current`, made or refreshed as needed.
  static GLuint For(Texture2D& picture, const std::shared_ptr<GlContextLife>& current);

  /// Replaces the pixels: `channels` 1 (kept as alpha over white) or 4, rows from the bottom up.
  void Set(int width, int height, int channels, const uint8_t* pixels, bool mipmaps, bool repeat);
  GLuint id() const { return id_; }

 private:
  std::shared_ptr<GlContextLife> life_;
  GLuint id_ = 0;
  uint32_t revision_ = 0;
};

}  // namespace engine
