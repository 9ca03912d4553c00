/*
 * Builds the transform, view and projection matrices and applies, multiplies and inverts them. A
 * point usually goes through a TRS matrix into the world, through WorldToCamera into view space,
 * and through Perspective or Ortho into clip space, so the combined matrix is projection * view *
 * model. Perspective leaves the view depth in w, and MultiplyPoint finishes the projection by
 * dividing by it. Each operation fills a new matrix and leaves its operands as they were.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace engine {

// Each column is where one local axis lands after scaling and then rotating; the last column is
// the translation. So a point is scaled first, then turned, then moved. `q` must have unit length,
// because the quaternion product used here does not normalize it.
Matrix4x4 Matrix4x4::TRS(const Vector3& p, const Quaternion& q, const Vector3& s) {
  const Vector3 x = q * Vector3(s.x, 0, 0);
  const Vector3 y = q * Vector3(0, s.y, 0);
  const Vector3 z = q * Vector3(0, 0, s.z);
  Matrix4x4 r;
  r.m[0] = x.x, r.m[1] = x.y, r.m[2] = x.z, r.m[3] = 0;
  r.m[4] = y.x, r.m[5] = y.y, r.m[6] = y.z, r.m[7] = 0;
  r.m[8] = z.x, r.m[9] = z.y, r.m[10] = z.z, r.m[11] = 0;
  r.m[12] = p.x, r.m[13] = p.y, r.m[14] = p.z, r.m[15] = 1;
  return r;
}

Matrix4x4 Matrix4x4::WorldToCamera(const Vector3& position, const Quaternion& rotation) {
  // The inverse of a rigid move, built directly: transpose the rotation, then undo the translation.
  const Quaternion inv = rotation.normalized().Inverse();
  // Undoing p' = R * p + t gives R^-1 * p' - R^-1 * t, so the position has to be turned as well as
  // negated. A camera at (0, 0, -10) without rotation gets the translation (0, 0, 10), which puts
  // the world origin at depth 10. Normalizing first matters because Inverse only negates x, y and
  // z, a true inverse for unit quaternions alone.
  return TRS(inv * -position, inv, Vector3::one());
}

Matrix4x4 Matrix4x4::Perspective(float fovY, float aspect, float n, float f) {
  // The cotangent of half the field of view: 90 degrees gives 1, and a narrower angle gives a
  // larger scale.
  const float t = 1.0f / std::tan(fovY * Mathf::Deg2Rad * 0.5f);
  Matrix4x4 r;
  // A new matrix starts as the identity; its 1 in the bottom right corner would otherwise be added
  // to w.
  for (float& v : r.m) v = 0;
  r.at(0, 0) = t / aspect;
  r.at(1, 1) = t;
  // Left-handed: +z in view space is in front of the camera.
  r.at(2, 2) = (f + n) / (f - n);
  // Works together with the divide by w. With n = 1 and f = 3 the row is 2z - 3: z = 1 gives -1 /
  // 1 = -1, and z = 3 gives 3 / 3 = 1. The two planes must differ.
  r.at(2, 3) = -2.0f * f * n / (f - n);
  // Copies view z into w, so that the divide shrinks x and y with distance.
  r.at(3, 2) = 1;
  return r;
}

// Scales and shifts each range onto -1 to 1: l = 0, rt = 800 gives scale 0.0025 and offset -1, so
// x = 800 lands on 1. The bottom row stays that of the identity, so w remains 1 and depth is
// linear. Both ends of a range must differ.
Matrix4x4 Matrix4x4::Ortho(float l, float rt, float b, float t, float n, float f) {
  Matrix4x4 r;
  r.at(0, 0) = 2.0f / (rt - l);
  r.at(1, 1) = 2.0f / (t - b);
  r.at(2, 2) = 2.0f / (f - n);
  r.at(0, 3) = -(rt + l) / (rt - l);
  r.at(1, 3) = -(t + b) / (t - b);
  r.at(2, 3) = -(f + n) / (f - n);
  return r;
}

// The product applies `o` first, then this matrix. Sums go into a separate result, so `a = a * b`
// does not read entries already overwritten.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += at(row, k) * o.at(k, c);
      r.at(row, c) = s;
    }
  return r;
}

Vector4 Matrix4x4::operator*(const Vector4& v) const {
  return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z + at(0, 3) * v.w,
          at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z + at(1, 3) * v.w,
          at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z + at(2, 3) * v.w,
          at(3, 0) * v.x + at(3, 1) * v.y + at(3, 2) * v.z + at(3, 3) * v.w};
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
  const Vector4 r = *this * Vector4(p, 1);
  // With w = 0 there is no finite point to divide out, so the undivided coordinates are returned.
  return r.w != 0 ? r.xyz() / r.w : r.xyz();
}

// Skips the divide, which gives the same result as MultiplyPoint when the bottom row is 0, 0, 0,
// 1, as TRS makes it. A Perspective matrix needs MultiplyPoint.
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
  return (*this * Vector4(p, 1)).xyz();
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
  // w = 0 cancels the translation column. Rotation and scale still apply, so the length can
  // change.
  return (*this * Vector4(v, 0)).xyz();
}

Matrix4x4 Matrix4x4::Transpose() const {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row)
    for (int c = 0; c < 4; ++c) r.at(row, c) = at(c, row);
  return r;
}

Matrix4x4 Matrix4x4::Inverse() const {
  // Cofactor expansion; a singular matrix gives the identity.
  const float* a = m;
  // Holds the cofactors already transposed, in the same column-major layout as `m`; only the
  // division by the determinant remains.
  float inv[16];
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
           a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
            a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
           a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // The first row of `inv` times the first column of this matrix is the determinant, so the
  // cofactors are reused.
  float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  // The limit is absolute, and scale enters the determinant cubed: a uniform scale of 1e-7 gives
  // about 1e-21 and counts as singular. fabs lets mirrored matrices, with their negative
  // determinant, through.
  if (std::fabs(det) < 1e-20f) return identity();
  det = 1.0f / det;
  Matrix4x4 r;
  for (int i = 0; i < 16; ++i) r.m[i] = inv[i] * det;
  return r;
}

}  // namespace engine
