#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"  // FieldCodec.h needs GameObject complete
#include "engine/core/ResetOnCopy.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/Ray.h"
#include "engine/render/RenderCodecs.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

template <>
struct EnumNames<CameraClearFlags> {
  static constexpr std::array<std::pair<std::string_view, CameraClearFlags>, 4> values{{
      {"Skybox", CameraClearFlags::Skybox},
      {"SolidColor", CameraClearFlags::SolidColor},
      {"Depth", CameraClearFlags::Depth},
      {"Nothing", CameraClearFlags::Nothing},
  }};
};

/// A view of the scene: where it looks from (its object's transform), how it projects, which layers it
/// draws and where on the screen. Enabled cameras on active objects draw every frame in the order of their
/// depth, lowest first; image-effect behaviours on the camera's object then pass its picture along.
/// Screen points are in pixels from the bottom-left corner, with z the distance in front of the camera.
class Camera : public Behaviour {
 public:
  Camera() = default;
  /// Copies the settings; the copy draws once its object is enabled.
  Camera(const Camera&) = default;
  ~Camera() override;

  void OnEnable() override;
  void OnDisable() override;

  bool orthographic = false;
  float fieldOfView = 60;      ///< vertical, degrees
  float orthographicSize = 5;  ///< half the view height, in world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = 0;
  int cullingMask = -1;  ///< bit n set: objects on layer n are drawn
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 0};
  Rect rect{0, 0, 1, 1};  ///< the part of the screen drawn into, 0 to 1 each way
  /// Draw into this picture instead of the screen; its size is then the camera's pixel size.
  std::shared_ptr<RenderTexture> targetTexture;

  /// The enabled camera on an active object tagged "MainCamera" (the first by depth); none when absent.
  static Camera* main();
  /// Enabled cameras on active objects, lowest depth first (cameras of equal depth in the order they were
  /// enabled). The list is rebuilt by the call; do not keep it across frames.
  static const std::vector<Camera*>& allCameras();
  static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

  /// The pixel rectangle on the screen (or target picture).
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;
  /// Does this camera draw objects on `layer`?
  bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1) != 0; }

  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 projectionMatrix() const;

  Vector3 WorldToScreenPoint(const Vector3& world) const;
  /// `screen.z` is the distance in front of the camera.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  /// Viewport points run 0 to 1 across the camera's rect.
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  /// From the near plane through the screen point (z ignored); a unit direction.
  Ray ScreenPointToRay(const Vector3& screen) const;
  Ray ViewportPointToRay(const Vector3& viewport) const;

 private:
  // Run-time state: a copy starts it afresh.
  struct Live {
    int place = -1;  // where it stands in its live list, -1 while out
  };
  ResetOnCopy<Live> live_;
};

}  // namespace engine
