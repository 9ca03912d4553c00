#pragma once
#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger (or the mouse, which is always finger 0) as seen in this frame.
struct Touch {
  int fingerId = 0;
  Vector2 position;       ///< Pixels, origin bottom-left.
  Vector2 deltaPosition;  ///< Movement since the previous frame.
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
