#pragma once
#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

/// The view volume of a camera as six planes, taken from its projection times its view matrix (perspective
/// or orthographic). Tells whether a box in world space may be seen; a box outside it can be left undrawn.
class Frustum {
 public:
  explicit Frustum(const Matrix4x4& viewProjection);

  /// False only when the box lies wholly outside one of the planes (a box near a corner may pass).
  bool MayContain(const Bounds& worldBox) const;

 private:
  struct Plane {
    Vector3 normal;
    float offset;
  };
  std::array<Plane, 6> planes_{};
};

}  // namespace engine
