/*
 * Works out how canvas units relate to screen pixels and which camera, if any, draws the canvas.
 * Everything is computed afresh from the current screen and fields.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace engine {

float Canvas::scaleFactor() const {
  if (!scaleWithScreenSize || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  const float logW = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
  const float logH = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
  // Blending logarithms treats doubling and halving evenly. A 2560 x 720 screen with a 1280 x 720
  // reference gives 1 and 0, so a match of 0.5 yields 2^0.5, about 1.41.
  return std::exp2(Mathf::LerpUnclamped(logW, logH, Mathf::Clamp01(matchWidthOrHeight)));
}

Vector2 Canvas::size() const {
  const float s = scaleFactor();
  return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

Camera* Canvas::drawingCamera() const {
  if (renderMode != CanvasRenderMode::ScreenSpaceCamera) return nullptr;
  Camera* cam = worldCamera.get();
  return cam && cam->isActiveAndEnabled() ? cam : nullptr;
}

bool Canvas::isOverlay() const {
  return drawingCamera() == nullptr;
}

}  // namespace engine
