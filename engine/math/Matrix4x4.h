#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

/// A 4x4 matrix, column-major (m[column * 4 + row]) as OpenGL takes it. Points are column vectors: M * p.
/// View space is the camera's local space, left-handed like the world: x right, y up, looking down +z, so the
/// view matrix is simply TRS(cameraPosition, cameraRotation, one).Inverse() (or WorldToCamera). Perspective
/// and Ortho map view space to OpenGL's clip space: x right, y up, depth from -1 at near to 1 at far.
struct Matrix4x4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Matrix4x4 identity() { return {}; }
  static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
  static Matrix4x4 Translate(const Vector3& v) { return TRS(v, Quaternion::identity(), Vector3::one()); }
  static Matrix4x4 Rotate(const Quaternion& q) { return TRS(Vector3::zero(), q, Vector3::one()); }
  static Matrix4x4 Scale(const Vector3& s) { return TRS(Vector3::zero(), Quaternion::identity(), s); }
  /// The view matrix of a camera at `position` turned by `rotation` (no scale).
  static Matrix4x4 WorldToCamera(const Vector3& position, const Quaternion& rotation);
  /// `fovY` in degrees.
  static Matrix4x4 Perspective(float fovY, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

  float& at(int row, int col) { return m[col * 4 + row]; }
  float at(int row, int col) const { return m[col * 4 + row]; }

  Matrix4x4 operator*(const Matrix4x4& o) const;
  Vector4 operator*(const Vector4& v) const;
  Vector3 MultiplyPoint(const Vector3& p) const;  ///< with the perspective divide
  Vector3 MultiplyPoint3x4(const Vector3& p) const;
  Vector3 MultiplyVector(const Vector3& v) const;
  /// A singular matrix (a zero scale, say) has no inverse and gives the identity.
  Matrix4x4 Inverse() const;
  Matrix4x4 Transpose() const;
};

}  // namespace engine
