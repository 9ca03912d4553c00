#pragma once
#include "engine/tween/TweenTypes.h"

namespace engine {

/// The easing curves: maps a tween's progress in [0, 1] to how far along its way the object is.
struct Easing {
  /// Exactly 0 at the start and 1 at the end (back, elastic and spring leave [0, 1] on the way); `t` outside
  /// [0, 1] is taken as the nearer end.
  static double Evaluate(Ease ease, double t);
};

}  // namespace engine
