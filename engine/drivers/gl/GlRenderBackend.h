#pragma once
#include <epoxy/gl.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/drivers/gl/GlContextLife.h"
#include "engine/drivers/gl/GlFont.h"
#include "engine/drivers/gl/GlInterfacePainter.h"
#include "engine/drivers/gl/GlProgram.h"
#include "engine/drivers/gl/GlQuadBatch.h"
#include "engine/drivers/gl/GlRenderTarget.h"
#include "engine/drivers/gl/GlTextureCache.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class GlWindow;
class Mesh;
class Shader;
class Transform;

/// Draws the frame with OpenGL 3.3 on a GlWindow's context: per camera a sky gradient or clear colour, the
/// meshes lit per pixel by up to two directional and four point lights with distance fog, water surfaces
/// with moving waves, sprites and text in the world, particles as camera-facing quads and the camera's
/// canvases; full-screen effects through real render targets; then the overlay canvases and the advert
/// overlays. The frame is drawn into a picture of the screen's size, which EndFrame copies to the window.
class GlRenderBackend : public RenderBackend {
 public:
  /// The sky, fog and ambient light of every camera (the scenes carry no such settings).
  struct Atmosphere {
    Color zenith{0.22f, 0.44f, 0.78f, 1};
    Color horizon{0.74f, 0.84f, 0.92f, 1};
    Color ground{0.33f, 0.36f, 0.33f, 1};
    Color ambient{0.34f, 0.36f, 0.4f, 1};
    float fogStart = 45;
    float fogEnd = 260;  ///< also never beyond the camera's far plane
  };

  /// Needs `window`'s context current; null with `error` set when a program does not build or the font
  /// cannot be read.
  static std::unique_ptr<GlRenderBackend> Create(GlWindow& window, std::string& error);
  ~GlRenderBackend() override;

  void BeginFrame(int screenWidth, int screenHeight) override;
  void DrawCamera(const CameraView& view, RenderTexture* target) override;
  void Blit(const RenderTexture& source, RenderTexture& destination, const Material* material) override;
  void PresentCamera(const Camera& camera, const RenderTexture& picture, const Rect& pixelRect) override;
  /// Draws the overlay canvases and the adverts, then copies the frame to the window (shown by
  /// GlWindow::Present).
  void EndFrame() override;
  bool ReadScreen(std::vector<uint8_t>& rgba, int& width, int& height) override;

  Atmosphere& atmosphere() { return atmosphere_; }
  /// Meshes drawn since the frame began (all cameras): what culling left in.
  int meshesDrawn() const { return meshesDrawn_; }

 private:
  enum class Surface { Lit, Unlit, Transparent, Water };
  enum class Effect { Copy, Grayscale, Blur };
  struct MeshProgram {
    GlProgram program;
    GLint model, viewProjection, normalMatrix, time, water, color, texture, hasTexture, textureST, lit,
        ambient, lightMask, directionalCount, directionalDir, directionalColor, pointCount, pointPosition,
        pointColor, pointRange, cameraPosition, fogColor, fog, skyColor;
  };
  struct EffectProgram {
    GlProgram program;
    GLint source, texel;
  };
  struct ClayProgram {
    GlProgram program;
    GLint source, background, texel, time, distortion, dotSize, cell, inverse;
  };
  struct SkyProgram {
    GlProgram program;
    GLint inverseViewProjection, orthographic, zenith, horizon, ground, sunDirection, sunColor;
  };
  struct Drawn {
    const Renderer* renderer;
    int order;
    float depth;
    size_t index;
  };
  struct SurfaceOf {
    const Shader* shader;
    Surface surface;
  };

  explicit GlRenderBackend(GlWindow& window);
  bool Init(std::string& error);
  void BindTarget(RenderTexture* target, const Rect& pixelRect, Rect& viewport);
  void Clear(const CameraView& view, const Matrix4x4& viewProjection);
  void SetUpLights(const CameraView& view);
  int LightMaskFor(int layer) const;
  Surface SurfaceFor(const Material* material);
  void DrawMesh(const Renderer& renderer, Mesh& mesh, const Material* material, Surface surface);
  void UseBlendedQuadState();
  void DrawSprites(const CameraView& view, const Matrix4x4& viewProjection);
  void DrawMiniMaps(const CameraView& view, const Matrix4x4& viewProjection);
  void DrawTextMeshes(const CameraView& view, const Matrix4x4& viewProjection);
  void DrawParticles(const CameraView& view, const Matrix4x4& viewProjection);
  void RunEffect(Effect effect, GLuint source, int width, int height);
  /// The clay pass, its values read from the material's properties.
  void RunClay(const Material& material, GLuint source, int width, int height);
  Effect EffectFor(const Material* material) const;

  GlWindow& window_;
  std::shared_ptr<GlContextLife> life_;
  Atmosphere atmosphere_;
  MeshProgram mesh_{};
  SkyProgram sky_{};
  std::array<EffectProgram, 3> effects_{};
  ClayProgram clay_{};
  GlQuadBatch batch_;
  GlFont font_;
  std::unique_ptr<GlTextureCache> textures_;
  std::unique_ptr<GlInterfacePainter> painter_;
  std::unique_ptr<GlTexture> particleDisc_;
  std::unique_ptr<GlRenderTarget> screen_;
  std::unique_ptr<GlRenderTarget> scratch_;
  GLuint emptyVao_ = 0;
  int screenWidth_ = 0, screenHeight_ = 0;
  int meshesDrawn_ = 0;

  const Shader* grayscale_ = nullptr;
  const Shader* blur_ = nullptr;
  const Shader* clayShader_ = nullptr;
  std::vector<SurfaceOf> surfaces_;
  // Reused every frame.
  std::vector<Drawn> drawn_;
  std::vector<const Renderer*> later_;
  std::array<float, 6> directionalDirs_{}, directionalColors_{};
  std::array<float, 12> pointPositions_{}, pointColors_{};
  std::array<float, 4> pointRanges_{};
  std::array<int, 6> lightMasks_{};
  int directionalCount_ = 0, pointCount_ = 0;
  Vector3 cameraPosition_;
  Vector3 sunDirection_{0, -1, 0};
  Color sunColor_{0, 0, 0, 0};
};

}  // namespace engine
