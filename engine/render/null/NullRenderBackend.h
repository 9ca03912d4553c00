#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

class Shader;

/// Draws nothing and remembers what it was asked to draw in the last frame, so headless runs and tests can
/// see which cameras drew, in what order, what each saw, and what reached the screen.
class NullRenderBackend : public RenderBackend {
 public:
  struct CameraDraw {
    const Camera* camera;
    int cullingMask;
    const RenderTexture* target;  ///< null: straight to the screen
    std::vector<const Renderer*> renderers;
    size_t lights, particleSystems, textMeshes;
  };
  struct Presented {
    const Camera* camera;
    std::vector<const Shader*> passes;  ///< the shaders the picture went through on its way
  };

  void BeginFrame(int screenWidth, int screenHeight) override;
  void DrawCamera(const CameraView& view, RenderTexture* target) override;
  void Blit(const RenderTexture&, RenderTexture&, const Material*) override {}
  void PresentCamera(const Camera& camera, const RenderTexture& picture, const Rect& pixelRect) override;
  void EndFrame() override { ++framesShown_; }

  /// The draws of the frame under way (or the last one, once it has ended).
  std::span<const CameraDraw> draws() const { return {draws_.data(), drawCount_}; }
  std::span<const Presented> presented() const { return {presented_.data(), presentedCount_}; }
  int64_t framesBegun() const { return framesBegun_; }
  int64_t framesShown() const { return framesShown_; }
  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }

 private:
  // Entries are kept between frames so their lists keep their memory; the counts say how many are live.
  std::vector<CameraDraw> draws_;
  std::vector<Presented> presented_;
  size_t drawCount_ = 0, presentedCount_ = 0;
  int64_t framesBegun_ = 0, framesShown_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace engine
