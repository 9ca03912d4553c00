#pragma once
#include "engine/math/Color.h"

namespace engine {

/// A component whose colour a colour tween can drive (a renderer's material colour, an interface image).
///
/// Renderers and images derive from it next to their component base; a colour tween drives the first such
/// component of its object.
class ColorTarget {
 public:
  virtual ~ColorTarget() = default;
  /// Read once, when a colour tween starts: where it starts from.
  virtual Color tweenColor() const = 0;
  /// Written on every frame the colour tween advances.
  virtual void SetTweenColor(const Color& color) = 0;
};

}  // namespace engine
