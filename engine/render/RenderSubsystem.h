#pragma once
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Subsystem.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Camera;
class RenderTexture;

/// Draws the frame after LateUpdate: every enabled camera on an active object by depth, each with what its
/// culling mask lets it see and what can show in its view (a mesh whose bounds lie wholly outside it is left
/// out), then the image-effect hooks (OnRenderImage) of the camera object's behaviours in component order,
/// each given the picture so far and a fresh one to write. A hook that writes nothing leaves the picture as
/// it was. The frame is shown at the end of the frame, after the interface.
class RenderSubsystem : public Subsystem {
 public:
  /// `contentDir` is where Resources finds textures; no backend means the null one.
  explicit RenderSubsystem(const std::filesystem::path& contentDir,
                           std::unique_ptr<RenderBackend> backend = nullptr);
  ~RenderSubsystem() override;

  void OnRender() override;
  void OnEndOfFrame() override;

  RenderBackend& backend() { return *backend_; }
  /// Swaps the backend (the desktop player installs the GL one); null puts the null one back.
  void SetBackend(std::unique_ptr<RenderBackend> backend);

  /// A free picture of that size from the pool, marked in use until RenderTexture::ReleaseTemporary.
  RenderTexture* AcquireTexture(int width, int height);
  size_t pooledTextureCount() const { return pool_.size(); }

  /// Whether a camera leaves out the meshes whose bounds lie wholly outside its view (on unless switched
  /// off; what is drawn looks the same either way, so off serves only to compare).
  bool culling() const { return culling_; }
  void SetCulling(bool on) { culling_ = on; }

 private:
  void BuildView(const Camera& camera, CameraView& view);
  void RenderCamera(Camera& camera);

  std::unique_ptr<RenderBackend> backend_;
  std::vector<std::unique_ptr<RenderTexture>> pool_;
  bool culling_ = true;
  // Reused every frame, so drawing allocates nothing once the scene has settled.
  std::vector<Ref<Camera>> cameras_;
  std::vector<Renderer*> renderers_;
  std::vector<Light*> lights_;
  std::vector<ParticleSystem*> particles_;
  std::vector<TextMesh*> texts_;
};

}  // namespace engine
