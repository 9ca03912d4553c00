#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ResetOnCopy.h"
#include "engine/math/Color.h"

namespace engine {

class Canvas;
class RectTransform;

/// Something drawn on a canvas inside its object's RectTransform (an image, a text). A raycast target also
/// catches presses that land in its rectangle, for the handlers on its object and the objects above it.
class Graphic : public Behaviour {
 public:
  Graphic() = default;
  Graphic(const Graphic&) = default;
  ~Graphic() override;

  void OnEnable() override;
  void OnDisable() override;

  Color color = Color::white();
  bool raycastTarget = true;

  /// The RectTransform of its object; none when the object has none (then it is never hit).
  RectTransform* rectTransform() const;
  /// The canvas it is drawn on; none outside any canvas.
  Canvas* canvas() const;

 private:
  // Run-time state: a copy starts it afresh.
  struct Live {
    int place = -1;  // where it stands in its live list, -1 while out
  };
  ResetOnCopy<Live> live_;
};

}  // namespace engine
