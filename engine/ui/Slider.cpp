/*
 * Turns pointer positions into values and values into anchors. Presses and drags go through
 * ValueFromPointer to SetNormalizedValue and then Set, where every write to the value ends up. Set
 * stores the clamped value, moves the fill and handle, and only then notifies, so listeners see a
 * finished state.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
bool Horizontal(SliderDirection d) {
  return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft;
}
bool Reversed(SliderDirection d) {
  return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}
}  // namespace

// The bounds are sorted first, so a range with minValue above maxValue still clamps.
float Slider::Clamp(float v) const {
  const float lo = Mathf::Min(minValue, maxValue), hi = Mathf::Max(minValue, maxValue);
  v = Mathf::Clamp(v, lo, hi);
  return wholeNumbers ? Mathf::Round(v) : v;
}

float Slider::value() const {
  return Clamp(value_);
}

float Slider::normalizedValue() const {
  if (Mathf::Approximately(minValue, maxValue)) return 0;
  return Mathf::InverseLerp(minValue, maxValue, value());
}

void Slider::SetValue(float v) {
  Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
  Set(v, false);
}
void Slider::SetNormalizedValue(float t) {
  SetValue(Mathf::Lerp(minValue, maxValue, t));
}

void Slider::Set(float v, bool notify) {
  const float next = Clamp(v);
  // Compares with the clamped value(), not the raw value_: if 5 was stored and maxValue then fell
  // to 3, setting 3 counts as no change.
  const bool changed = next != value();
  value_ = next;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(Value(next));
}

void Slider::OnEnable() {
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  const bool horizontal = Horizontal(direction);
  // The fill grows from the starting end: at t 0.25 it covers 0 to 0.25, or 0.75 to 1 when
  // reversed.
  const float from = Reversed(direction) ? 1 - t : 0, to = Reversed(direction) ? 1 : t;
  if (RectTransform* fill = fillRect.get()) {
    Image* image = fill->GetComponent<Image>();
    if (image && image->type == ImageType::Filled) {
      image->SetFillAmount(t);
      // A Filled image shows the value by its fill amount, so its rectangle takes the whole area;
      // shrinking it as well would apply the value twice.
      fill->anchorMin = Vector2::zero();
      fill->anchorMax = Vector2::one();
    } else if (horizontal) {
      fill->anchorMin = {from, 0};
      fill->anchorMax = {to, 1};
    } else {
      fill->anchorMin = {0, from};
      fill->anchorMax = {1, to};
    }
  }
  if (RectTransform* handle = handleRect.get()) {
    const float at = Reversed(direction) ? 1 - t : t;
    handle->anchorMin = horizontal ? Vector2(at, 0) : Vector2(0, at);
    handle->anchorMax = horizontal ? Vector2(at, 1) : Vector2(1, at);
  }
}

void Slider::OnPointerDown(const PointerEventData& event) {
  Selectable::OnPointerDown(event);
  ValueFromPointer(event);
}

void Slider::OnDrag(const PointerEventData& event) {
  ValueFromPointer(event);
}

// Measures against the handle's parent because the handle itself moves with the value.
void Slider::ValueFromPointer(const PointerEventData& event) {
  if (!IsInteractable()) return;
  const RectTransform* area = nullptr;
  if (RectTransform* handle = handleRect.get())
    if (GameObject* p = handle->gameObject().parentObject()) area = p->GetComponent<RectTransform>();
  if (!area) area = GetComponent<RectTransform>();
  if (!area) return;
  const Rect r = area->screenRect();
  const bool horizontal = Horizontal(direction);
  const float extent = horizontal ? r.width : r.height;
  // Avoids dividing by zero when the area is scaled to nothing or lies on no canvas.
  if (extent <= 0) return;
  float t = horizontal ? (event.position.x - r.x) / extent : (event.position.y - r.y) / extent;
  t = Mathf::Clamp01(t);
  // With an area from x 100, 200 wide, a pointer at 150 gives t 0.25, or 0.75 for RightToLeft.
  SetNormalizedValue(Reversed(direction) ? 1 - t : t);
}

}  // namespace engine
