#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"

namespace engine {

class Camera;
class Renderer;
class Light;
class ParticleSystem;
class TextMesh;
class RenderTexture;
class Material;
enum class CameraClearFlags;

/// One camera's view for a frame: its matrices, where it draws, and what it sees (the enabled components
/// on active objects whose layer is in its culling mask; of the renderers with a mesh, only those whose
/// bounds reach into the view). The lists belong to the render subsystem and hold only for the call they
/// are passed to.
struct CameraView {
  const Camera* camera = nullptr;
  Matrix4x4 worldToCamera;
  Matrix4x4 projection;
  Rect pixelRect;
  int cullingMask = -1;
  CameraClearFlags clearFlags{};
  Color backgroundColor;
  std::span<Renderer* const> renderers;
  std::span<Light* const> lights;
  std::span<ParticleSystem* const> particleSystems;
  std::span<TextMesh* const> textMeshes;
};

/// What draws the frame. The render subsystem calls, each frame: BeginFrame, then per camera by depth
/// DrawCamera (into a picture when image effects follow, else straight to the screen), Blit for each
/// effect pass and PresentCamera for the finished picture; EndFrame comes at the end of the frame, after
/// the interface has drawn. The null backend draws nothing; the GL one draws with OpenGL.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  /// False where full-screen effects cannot run; cameras then draw straight to the screen.
  virtual bool supportsImageEffects() const { return true; }
  virtual void BeginFrame(int screenWidth, int screenHeight) = 0;
  /// Draws `view` into `target`, or onto the screen in the view's pixel rect when `target` is null.
  virtual void DrawCamera(const CameraView& view, RenderTexture* target) = 0;
  /// Draws `source` over `destination` through `material` (a plain copy when null).
  virtual void Blit(const RenderTexture& source, RenderTexture& destination, const Material* material) = 0;
  /// Puts a camera's finished picture on the screen (or into the camera's target) in `pixelRect`.
  virtual void PresentCamera(const Camera& camera, const RenderTexture& picture, const Rect& pixelRect) = 0;
  /// Shows the frame.
  virtual void EndFrame() = 0;
  /// The last finished frame as RGBA rows from the bottom up; false when the backend keeps no pixels.
  virtual bool ReadScreen(std::vector<uint8_t>& /*rgba*/, int& /*width*/, int& /*height*/) { return false; }
};

}  // namespace engine
