/*
 * Owns one GL texture name and fills it with pixels. For keeps a copy on the Texture2D itself and
 * goes through Set only when the context or the picture's revision has changed, so asking again
 * each frame uploads nothing.
 */
#include "engine/drivers/gl/GlTexture.h"

#include "engine/render/Texture2D.h"

namespace engine {

GlTexture::GlTexture(std::shared_ptr<GlContextLife> life) : life_(std::move(life)) {
  glGenTextures(1, &id_);
}

GlTexture::~GlTexture() {
  // After the context's death the same number could belong to a texture of a newer one, so it must
  // not be deleted.
  if (life_ && life_->alive) glDeleteTextures(1, &id_);
}

GLuint GlTexture::For(Texture2D& picture, const std::shared_ptr<GlContextLife>& current) {
  auto* data = dynamic_cast<GlTexture*>(picture.backendData.get());
  if (!data || !GlContextLife::SameLiving(data->life_, *current)) {
    auto fresh = std::make_unique<GlTexture>(current);
    data = fresh.get();
    picture.backendData = std::move(fresh);
  }
  if (data->revision_ != picture.revision()) {
    data->revision_ = picture.revision();
    data->Set(picture.width(), picture.height(), 4, picture.pixels().data(), true, true);
  }
  return data->id_;
}

void GlTexture::Set(int width, int height, int channels, const uint8_t* pixels, bool mipmaps, bool repeat) {
  glBindTexture(GL_TEXTURE_2D, id_);
  // Rows come without padding. Under GL's default alignment of 4, a one-channel row 5 pixels wide
  // would be read as 8 bytes and the picture would skew.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (channels == 1) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    // One program draws pictures and glyphs alike: a glyph reads as white with its coverage as alpha.
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  }
  // Built from the level just uploaded, so this must follow glTexImage2D. The filter below must
  // match: a mipmap filter without the smaller levels leaves the texture incomplete.
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

}  // namespace engine
