#pragma once
#include "engine/math/Vector3.h"

namespace app {

/// How the autopilots steer with pedals that are either down or up (-1 left, 0 straight, 1 right).

/// Degrees that `to` lies off the heading `ahead`, on the water plane (heights play no part): positive to the
/// right, negative to the left, and ±180 right behind.
float HeadingError(const engine::Vector3& ahead, const engine::Vector3& to);

/// Metres between `a` and `b` on the water plane.
float FlatDistance(const engine::Vector3& a, const engine::Vector3& b);

/// The pedal for the next frame, from the one held now and the heading error `off` (degrees): a turn towards
/// the point starts once it is more than `turnAt` off, and ends once it is less than `straightAt` off; in
/// between the pedal stays as it is, so that it does not chatter on the line.
int SteerPedal(int held, float off, float turnAt, float straightAt);

}  // namespace app
