#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/BackendData.h"

namespace engine {

class Camera;
class Shader;

/// A picture the size of a camera's view that image effects read and write. The backend keeps the pixels
/// (`backendData`); every backend, the null one included, also tracks where the picture came from: the
/// camera that drew it and the shaders it has been passed through since, so headless runs can be checked.
class RenderTexture {
 public:
  RenderTexture(int width, int height, std::string name = {});
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }

  /// The camera whose view is in the picture (none for a fresh one), and the shaders it went through, in
  /// order, since that camera drew it.
  const Camera* sourceCamera() const { return sourceCamera_; }
  const std::vector<const Shader*>& passes() const { return passes_; }
  /// Written since it was handed out (by a camera or a blit). An effect that writes nothing leaves the
  /// picture as it was.
  bool written() const { return written_; }

  /// A picture from the render pool of this size; give it back with ReleaseTemporary. Null when no render
  /// subsystem is running.
  static RenderTexture* GetTemporary(int width, int height);
  static void ReleaseTemporary(RenderTexture* texture);

  std::unique_ptr<BackendData> backendData;

 private:
  friend class Graphics;
  friend class RenderSubsystem;
  int width_, height_;
  std::string name_;
  const Camera* sourceCamera_ = nullptr;
  std::vector<const Shader*> passes_;
  bool written_ = false;
  bool inUse_ = false;
};

}  // namespace engine
