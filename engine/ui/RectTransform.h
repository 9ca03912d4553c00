#pragma once
#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;

/// Where a widget sits on its canvas: anchored to a part of its parent's rectangle, with a size and a pivot.
/// The canvas's own rectangle is the whole screen. The object's local scale (x, y) scales the rectangle about
/// its pivot, so a group scaled to zero covers nothing. Position, rotation and depth of the transform play no
/// part in the layout.
class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};  ///< 0 to 1 of the parent's rectangle
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};    ///< 0 to 1 of this rectangle: the point that the position places
  Vector2 anchoredPosition;     ///< canvas units from the anchors' pivot point to this pivot
  Vector2 sizeDelta{100, 100};  ///< canvas units added to the distance between the anchors

  /// The rectangle in this widget's own frame, relative to its pivot, in canvas units.
  Rect rect() const;
  /// The rectangle on the screen, in pixels from the bottom-left corner; empty when it lies on no canvas.
  Rect screenRect() const;
  /// The canvas this widget is laid out on: the nearest one above it (or on its own object).
  Canvas* canvas() const;

 private:
  struct Frame;
  Frame Layout() const;
};

}  // namespace engine
