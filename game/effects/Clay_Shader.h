#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace game {

/// The clay look of a camera: after the camera draws, its picture goes through the "ClayShader/Clay" shader,
/// fed a running time, a distortion amount, a dot size, a background cell of the atlas "ClayShader" and an
/// inversion switch.
class Clay_Shader : public engine::Behaviour {
 public:
  float Background = 0;  ///< Atlas cell 0 to 8; kept whole.
  float DotSize = 1;
  float Inverse = 0;    ///< Kept whole: 1 inverts the picture.
  float Threshold = 0;  ///< The distortion.
  float TimeX = 1;      ///< Fed to the shader; wraps to 0 past 100.
  const engine::Shader* SCShader = nullptr;
  std::shared_ptr<engine::Material> SCMaterial;
  std::shared_ptr<engine::Texture2D> Texture2;

  /// Values that, while the game runs, overwrite every camera's `Threshold` and `DotSize` each frame.
  static inline float ChangeThreshold = 0;
  static inline float ChangeDotSize = 1;

  /// Copies the values out, loads the atlas and finds the shader; switches itself off where image effects
  /// cannot run.
  void Start() override;
  void Update() override;
  void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;
  /// Drops the material at once.
  void OnDisable() override;

  /// The atlas cell ("_BackGroundX", "_BackGroundY") of a background number.
  struct Cell {
    float x, y;
  };
  static Cell CellOf(int background);
  /// To the nearest whole number, halves to the even one.
  static float Whole(float v);
};

}  // namespace game
