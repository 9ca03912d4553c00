/*
 * Stores a rectangle as corner and size and answers point and overlap tests through its sorted
 * edges. A negative width or height is allowed, since the tests use xMin to yMax and not the raw
 * fields.
 */
#pragma once
#include "engine/math/Vector2.h"

namespace engine {

/// An axis-aligned rectangle from its corner (x, y) with a width and height.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
  constexpr Rect(const Vector2& position, const Vector2& size)
      : x(position.x), y(position.y), width(size.x), height(size.y) {}
  static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }

  // With x = 10 and width = -4 the edges are 6 and 10.
  constexpr float xMin() const { return Mathf::Min(x, x + width); }
  constexpr float xMax() const { return Mathf::Max(x, x + width); }
  constexpr float yMin() const { return Mathf::Min(y, y + height); }
  constexpr float yMax() const { return Mathf::Max(y, y + height); }
  constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 position() const { return {x, y}; }
  /// Minimum edges inside, maximum edges outside.
  constexpr bool Contains(const Vector2& p) const {
    // Rectangles sharing an edge do not both claim a point on it, and one of zero width or height
    // contains nothing.
    return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
  }
  constexpr bool Overlaps(const Rect& o) const {
    // Strict comparisons: merely touching edges do not overlap.
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
  }
  bool operator==(const Rect& o) const {
    // Exact and field by field, so equal areas with opposite size signs differ.
    return x == o.x && y == o.y && width == o.width && height == o.height;
  }
};

}  // namespace engine
