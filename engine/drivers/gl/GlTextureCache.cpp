#include "engine/drivers/gl/GlTextureCache.h"

#include <cstdint>

#include "engine/render/Resources.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
// Components come and go at reused addresses; past this many the cache starts afresh rather than grow.
constexpr size_t kMaxEntries = 4096;
}  // namespace

GlTextureCache::GlTextureCache(std::shared_ptr<GlContextLife> life) : life_(life), white_(std::move(life)) {
  const uint8_t pixel[4] = {255, 255, 255, 255};
  white_.Set(1, 1, 4, pixel, false, true);
}

GLuint GlTextureCache::For(const void* owner, const std::string& name) {
  if (name.empty()) return white_.id();
  auto it = entries_.find(owner);
  if (it == entries_.end()) {
    if (entries_.size() >= kMaxEntries) entries_.clear();
    it = entries_.emplace(owner, Entry{}).first;
  }
  Entry& e = it->second;
  if (!e.texture || e.name != name) {
    e.name = name;
    e.texture = Resources::LoadTexture(name);
  }
  return e.texture ? GlTexture::For(*e.texture, life_) : white_.id();
}

}  // namespace engine
