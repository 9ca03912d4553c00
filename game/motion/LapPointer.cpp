/*
 * Progress only goes forward: a point once passed is not faced again, even if the craft turns
 * back.
 */
#include "game/motion/LapPointer.h"

#include <cmath>

#include "game/motion/Facing.h"

namespace game {

void LapPointer::Update() {
  if (points.empty()) return;
  const engine::Vector3 at = transform().position();
  // Stops at the last index, so `points[next_]` stays valid; missing points before it are skipped.
  while (next_ + 1 < points.size()) {
    const engine::GameObject* p = points[next_].get();
    if (p) {
      const engine::Vector3 d = p->transform().position() - at;
      if (std::hypot(d.x, d.z) >= reach) break;
    }
    ++next_;
  }
  motion::Face(transform(), points[next_].get());
}

}  // namespace game
