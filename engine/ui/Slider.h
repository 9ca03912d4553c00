#pragma once
#include <array>
#include <string_view>
#include <utility>

#include "engine/core/EventBinding.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

template <>
struct EnumNames<SliderDirection> {
  static constexpr std::array<std::pair<std::string_view, SliderDirection>, 4> values{{
      {"LeftToRight", SliderDirection::LeftToRight},
      {"RightToLeft", SliderDirection::RightToLeft},
      {"BottomToTop", SliderDirection::BottomToTop},
      {"TopToBottom", SliderDirection::TopToBottom},
  }};
};

/// A lever or bar with a value between `minValue` and `maxValue`. Pressing and dragging puts the value under
/// the pointer; every change of value calls `onValueChanged` with the new value (a float). The fill and the
/// handle rectangles, when set, are moved to show the value.
class Slider : public Selectable, public IDragHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  /// Values are rounded to whole numbers.
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  /// Stretched from the start of the bar up to the value.
  Ref<RectTransform> fillRect;
  /// Placed at the value; the drag runs across its parent's rectangle (the slider's own without a handle).
  Ref<RectTransform> handleRect;
  EventList onValueChanged;

  /// The value, within the range (and whole with `wholeNumbers`), whatever the range was set to after it.
  float value() const;
  /// Clamps (and rounds) `v`; when that changes the value, shows it and calls `onValueChanged`.
  void SetValue(float v);
  /// The same, without calling `onValueChanged` (scene setup, restoring a saved value).
  void SetValueWithoutNotify(float v);
  /// The value as 0 to 1 of the range.
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  void OnEnable() override;
  void OnPointerDown(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;

 private:
  float Clamp(float v) const;
  void Set(float v, bool notify);
  void UpdateVisuals();
  void ValueFromPointer(const PointerEventData& event);
  float value_ = 0;
};

}  // namespace engine
