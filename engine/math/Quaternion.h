#pragma once
#include <ostream>

#include "engine/math/Vector3.h"

namespace engine {

/// A rotation. Euler angles are degrees applied about z, then x, then y; positive y turns +z towards +x,
/// positive x turns +z towards -y, positive z turns +x towards +y.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(const Vector3& e) { return Euler(e.x, e.y, e.z); }
  static Quaternion AngleAxis(float angle, const Vector3& axis);
  /// The rotation that turns +z to `forward` with +y as close to `up` as it can be. A zero `forward` gives
  /// the identity; a `forward` along `up` gives the smallest turn from +z (straight down is a pure pitch).
  static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up());
  /// The smallest turn taking `from` onto `to`; opposite directions give a half turn, a zero vector the
  /// identity.
  static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
  static float Angle(const Quaternion& a, const Quaternion& b);
  static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static Quaternion Inverse(const Quaternion& q) { return q.Inverse(); }

  /// Each angle in [0, 360).
  Vector3 eulerAngles() const;
  constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
  Quaternion normalized() const;
  void Normalize() { *this = normalized(); }

  constexpr Quaternion operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  constexpr Vector3 operator*(const Vector3& v) const {
    // v + 2w(q x v) + 2 q x (q x v)
    const Vector3 q(x, y, z);
    const Vector3 t = Vector3::Cross(q, v) * 2.0f;
    return v + t * w + Vector3::Cross(q, t);
  }
  /// The same rotation: |dot| close to 1.
  bool operator==(const Quaternion& o) const;
  bool operator!=(const Quaternion& o) const { return !(*this == o); }
};

inline std::ostream& operator<<(std::ostream& os, const Quaternion& q) {
  const Vector3 e = q.eulerAngles();
  return os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << " | euler " << e << ")";
}

}  // namespace engine
