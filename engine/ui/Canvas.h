#pragma once
#include <array>
#include <string_view>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

template <>
struct EnumNames<CanvasRenderMode> {
  static constexpr std::array<std::pair<std::string_view, CanvasRenderMode>, 2> values{{
      {"ScreenSpaceOverlay", CanvasRenderMode::ScreenSpaceOverlay},
      {"ScreenSpaceCamera", CanvasRenderMode::ScreenSpaceCamera},
  }};
};

/// The screen that the widgets below it are laid out on. Layout is in canvas units: the reference
/// resolution scaled to the real screen, so a layout made for 1280 x 720 fills any screen. An overlay canvas
/// is drawn over everything; a camera canvas is drawn by its camera at `planeDistance` in front of it, among
/// that camera's objects. Disabled, its widgets are neither drawn nor hit.
class Canvas : public Behaviour {
 public:
  CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
  /// Higher draws above (and is hit before) lower, among canvases of the same kind.
  int sortingOrder = 0;
  /// The camera of a camera canvas; without one (or with it disabled) the canvas acts as an overlay.
  Ref<Camera> worldCamera;
  float planeDistance = 100;
  /// Off: one canvas unit is one pixel.
  bool scaleWithScreenSize = true;
  Vector2 referenceResolution{1280, 720};
  /// 0 follows the screen's width, 1 its height, in between a blend of the two (on a log scale).
  float matchWidthOrHeight = 0.5f;

  /// Pixels per canvas unit for the current screen size.
  float scaleFactor() const;
  /// The canvas's size in canvas units (the screen divided by the scale factor).
  Vector2 size() const;
  /// Drawn over everything: an overlay, or a camera canvas without a usable camera.
  bool isOverlay() const;
  /// The camera that draws it, for a camera canvas; none for an overlay.
  Camera* drawingCamera() const;
};

}  // namespace engine
