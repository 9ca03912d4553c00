/*
 * Steering arithmetic on the x and z axes, without state: the caller keeps the held pedal.
 */
#include "app/Steering.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace app {

float HeadingError(const engine::Vector3& ahead, const engine::Vector3& to) {
  // Facing +z with the target at +x gives atan2(1, 0), or 90 degrees.
  return std::atan2(ahead.z * to.x - ahead.x * to.z, ahead.x * to.x + ahead.z * to.z) *
         engine::Mathf::Rad2Deg;
}

float FlatDistance(const engine::Vector3& a, const engine::Vector3& b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

int SteerPedal(int held, float off, float turnAt, float straightAt) {
  const float size = std::fabs(off);
  if (size > turnAt) return off > 0 ? 1 : -1;
  if (size < straightAt) return 0;
  return held;
}

}  // namespace app
