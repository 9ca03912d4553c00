#pragma once
#include "engine/math/Rect.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// A sprite that shows only part of its picture (a progress bar filling from the left).
class ClippedSprite : public Sprite {
 public:
  /// The part shown, as 0 to 1 of the picture each way (the whole picture by default).
  Rect clipRect{0, 0, 1, 1};
};

}  // namespace engine
