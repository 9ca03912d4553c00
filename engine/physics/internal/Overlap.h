#pragma once
// Exact overlap tests between boxes, spheres and capsules, for the trigger pass: a trigger only needs to know
// whether it touches, and Bullet's general closest-point query (GJK with EPA) costs many times more.
#include <btBulletCollisionCommon.h>

namespace engine::physics_detail {

enum class Touching { No, Yes, Unknown };

/// Whether two shapes at these poses overlap (or touch). Unknown for shapes other than a box, a sphere or a
/// capsule: ask Bullet then.
Touching PrimitivesOverlap(const btCollisionShape& a, const btTransform& ta, const btCollisionShape& b,
                           const btTransform& tb);

}  // namespace engine::physics_detail
