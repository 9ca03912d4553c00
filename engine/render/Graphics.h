#pragma once
#include <vector>

namespace engine {

class Material;
class RenderTexture;
class Shader;

/// Full-screen drawing for image effects.
class Graphics {
 public:
  /// One Blit of this frame, in order: which picture went where, through which material.
  struct BlitRecord {
    const RenderTexture* source;
    const RenderTexture* destination;
    const Material* material;
    const Shader* shader;
  };

  /// Draws `source` into `destination` through `material` (a plain copy when null). The destination then
  /// shows what the source showed, with the material's shader added to its passes.
  static void Blit(const RenderTexture& source, RenderTexture& destination,
                   const Material* material = nullptr);
  /// Every Blit since the render subsystem began this frame.
  static const std::vector<BlitRecord>& blits() { return blits_; }
  /// Forgets the frame's blits (the render subsystem, at the start of each frame).
  static void BeginFrame() { blits_.clear(); }

 private:
  static inline std::vector<BlitRecord> blits_;
};

}  // namespace engine
