/*
 * Lays out a widget by recursion: Layout() climbs the parent chain to the canvas, then builds each
 * child's Frame from its parent's on the way back. A Frame keeps its rectangle unscaled and
 * carries the accumulated scale and offset separately, so anchors work in canvas units and pixels
 * appear only in screenRect(). Nothing is cached, so a changed field shows in the next call.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

// A rectangle in some widget's frame, and how that frame maps onto the screen (per axis: scale, then offset).
struct RectTransform::Frame {
  Rect rect;
  Vector2 scale;
  Vector2 offset;
};

Canvas* RectTransform::canvas() const {
  return gameObject().GetComponentInParent<Canvas>();
}

RectTransform::Frame RectTransform::Layout() const {
  const GameObject* parent = gameObject().parentObject();
  const RectTransform* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
  // The recursion ends here; without a canvas the empty Frame yields an empty rectangle.
  if (gameObject().GetComponent<Canvas>() || !parentRect) {
    const Canvas* c = canvas();
    if (!c) return {};
    const float s = c->scaleFactor();
    return {Rect(Vector2::zero(), c->size()), {s, s}, {0, 0}};
  }
  const Frame p = parentRect->Layout();
  const Vector2 parentMin = p.rect.position(), parentSize = p.rect.size();
  const Vector2 lo = parentMin + Vector2::Scale(anchorMin, parentSize);
  const Vector2 hi = parentMin + Vector2::Scale(anchorMax, parentSize);
  const Vector2 size = (hi - lo) + sizeDelta;
  // With a parent 800 wide from 0, both anchors and pivot at 0.5 and sizeDelta 100, lo and hi are
  // 400, pivotAt is 400 and the rectangle spans 350 to 450.
  const Vector2 pivotAt = lo + Vector2::Scale(hi - lo, pivot) + anchoredPosition;
  const Vector3 s3 = transform().localScale();
  const Vector2 own{s3.x, s3.y};
  // Scaling about the pivot: x -> pivotAt + (x - pivotAt) * own, then the parent's frame.
  Frame f;
  f.rect = Rect(pivotAt - Vector2::Scale(size, pivot), size);
  f.scale = Vector2::Scale(p.scale, own);
  // Keeps the pivot fixed: with parent scale 2, own scale 0.5 and pivotAt 400, scale is 1 and
  // offset 400, so 400 still maps to 800.
  f.offset = p.offset + Vector2::Scale(p.scale, pivotAt - Vector2::Scale(pivotAt, own));
  return f;
}

Rect RectTransform::rect() const {
  const Frame f = Layout();
  const Vector2 size = f.rect.size();
  return Rect(-Vector2::Scale(size, pivot), size);
}

Rect RectTransform::screenRect() const {
  const Frame f = Layout();
  const Vector2 a = Vector2::Scale(f.rect.position(), f.scale) + f.offset;
  const Vector2 b = Vector2::Scale(f.rect.position() + f.rect.size(), f.scale) + f.offset;
  // A negative scale swaps the corners, so they are sorted again.
  return Rect::MinMaxRect(Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Max(a.x, b.x),
                          Mathf::Max(a.y, b.y));
}

}  // namespace engine
