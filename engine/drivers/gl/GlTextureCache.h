#pragma once
#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/drivers/gl/GlContextLife.h"
#include "engine/drivers/gl/GlTexture.h"

namespace engine {

class Texture2D;

/// The pictures that sprites and images name by asset: each drawing component remembers the name it last
/// showed and its texture, so a frame does no name lookup unless the name changed (a sprite animator's next
/// frame). Also holds the plain white picture used for untextured quads.
class GlTextureCache {
 public:
  explicit GlTextureCache(std::shared_ptr<GlContextLife> life);

  /// The texture `owner` shows under `name`: white for an empty name, the magenta stand-in (with one
  /// warning) for a missing one.
  GLuint For(const void* owner, const std::string& name);
  /// The GL texture of a picture held directly (a material's).
  GLuint Of(Texture2D& picture) { return GlTexture::For(picture, life_); }
  GLuint white() const { return white_.id(); }

 private:
  struct Entry {
    std::string name;
    std::shared_ptr<Texture2D> texture;
  };
  std::shared_ptr<GlContextLife> life_;
  GlTexture white_;
  std::unordered_map<const void*, Entry> entries_;
};

}  // namespace engine
