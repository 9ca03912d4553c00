#pragma once
#include <cstdint>
#include <memory>

namespace engine {

/// Whether the GL context that made a resource is still there. GL objects hang off shared resources
/// (meshes, textures) that can outlive the window or be met by a later context, so each one keeps the
/// token of its context and deletes its GL names only while that context lives.
struct GlContextLife {
  bool alive = true;
  uint64_t id = 0;  ///< unique per context made in this process

  /// True when `life` is the token of `current` and that context still lives.
  static bool SameLiving(const std::shared_ptr<GlContextLife>& life, const GlContextLife& current) {
    return life && life->alive && life->id == current.id;
  }
};

}  // namespace engine
