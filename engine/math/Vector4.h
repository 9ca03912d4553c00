/*
 * Float arithmetic on four components, done by value. The compound operators, equality and
 * normalisation are built on the plain operators and sqrMagnitude, so a change to one of those
 * reaches them too. The w component is treated like the other three throughout, length and dot
 * product included.
 */
#pragma once
#include <cmath>
#include <ostream>

#include "engine/math/Vector3.h"

namespace engine {

/// Four floats: homogeneous points, shader parameters.
struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;

  constexpr Vector4() = default;
  constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
  constexpr Vector4(const Vector3& v, float w) : x(v.x), y(v.y), z(v.z), w(w) {}

  // There is no range check: an index other than 0, 1 or 2 selects w.
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
  constexpr Vector4 operator+(const Vector4& o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
  constexpr Vector4 operator-(const Vector4& o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
  constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
  constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
  constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
  Vector4& operator+=(const Vector4& o) { return *this = *this + o; }
  Vector4& operator-=(const Vector4& o) { return *this = *this - o; }
  Vector4& operator*=(float s) { return *this = *this * s; }
  Vector4& operator/=(float s) { return *this = *this / s; }
  // Equal means less than about 1e-5 apart: a gap of 0.000005 on one axis squares to 2.5e-11 and
  // passes, 0.00002 gives 4e-10 and fails. A NaN component makes a vector unequal even to itself.
  bool operator==(const Vector4& o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
  bool operator!=(const Vector4& o) const { return !(*this == o); }
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // A length of 1e-5 or less yields the zero vector rather than a division by almost nothing. (0,
  // 3, 0, 4) has length 5 and becomes (0, 0.6, 0, 0.8).
  Vector4 normalized() const {
    const float m = magnitude();
    return m > 1e-5f ? *this / m : Vector4();
  }
  void Normalize() { *this = normalized(); }
  // Drops w without dividing by it.
  constexpr Vector3 xyz() const { return {x, y, z}; }
  static constexpr float Dot(const Vector4& a, const Vector4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
  }
};

constexpr Vector4 operator*(float s, const Vector4& v) {
  return v * s;
}

inline std::ostream& operator<<(std::ostream& os, const Vector4& v) {
  return os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}

}  // namespace engine
