#include "engine/physics/internal/Overlap.h"

#include <algorithm>
#include <cmath>

namespace engine::physics_detail {

namespace {

// A sphere or capsule is a segment with a radius (a sphere's segment has no length); a box is a pose and half
// extents.
struct Primitive {
  bool box = false;
  btVector3 p0, p1;
  btScalar radius = 0;
  btTransform pose;
  btVector3 half;
};

bool Describe(const btCollisionShape& s, const btTransform& t, Primitive& out) {
  switch (s.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      out.box = true;
      out.pose = t;
      out.half = static_cast<const btBoxShape&>(s).getHalfExtentsWithMargin();
      return true;
    case SPHERE_SHAPE_PROXYTYPE:
      out.p0 = out.p1 = t.getOrigin();
      out.radius = static_cast<const btSphereShape&>(s).getRadius();
      return true;
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& c = static_cast<const btCapsuleShape&>(s);
      const btVector3 axis = t.getBasis().getColumn(c.getUpAxis()) * c.getHalfHeight();
      out.p0 = t.getOrigin() - axis;
      out.p1 = t.getOrigin() + axis;
      out.radius = c.getRadius();
      return true;
    }
    default:
      return false;
  }
}

// Squared distance between two segments (Ericson, Real-Time Collision Detection 5.1.9).
btScalar SegmentSegment2(const btVector3& p1, const btVector3& q1, const btVector3& p2, const btVector3& q2) {
  const btVector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const btScalar a = d1.length2(), e = d2.length2(), f = d2.dot(r);
  btScalar s = 0, t = 0;
  if (a <= SIMD_EPSILON && e <= SIMD_EPSILON) return r.length2();
  if (a <= SIMD_EPSILON) {
    t = std::clamp(f / e, btScalar(0), btScalar(1));
  } else {
    const btScalar c = d1.dot(r);
    if (e <= SIMD_EPSILON) {
      s = std::clamp(-c / a, btScalar(0), btScalar(1));
    } else {
      const btScalar b = d1.dot(d2), denom = a * e - b * b;
      s = denom > SIMD_EPSILON ? std::clamp((b * f - c * e) / denom, btScalar(0), btScalar(1)) : 0;
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, btScalar(0), btScalar(1));
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, btScalar(0), btScalar(1));
      }
    }
  }
  return ((p1 + d1 * s) - (p2 + d2 * t)).length2();
}

// A segment with a radius against a box, exactly. In the box's frame the squared distance from the point at
// `t` of the segment to the box is a sum over the axes of the squared excess beyond the faces; it is convex
// in t and one quadratic between the parameters where the point crosses a face plane, so its minimum is the
// least of each piece's own minimum.
bool SegmentBox(const Primitive& seg, const Primitive& box) {
  const btTransform inv = box.pose.inverse();
  const btVector3 a = inv * seg.p0, b = inv * seg.p1;
  double start[3], dir[3], half[3];
  for (int i = 0; i < 3; ++i) {
    start[i] = a[i];
    dir[i] = static_cast<double>(b[i]) - a[i];
    half[i] = box.half[i];
  }
  double cuts[8];
  int n = 0;
  cuts[n++] = 0;
  cuts[n++] = 1;
  for (int i = 0; i < 3; ++i) {
    if (dir[i] == 0) continue;
    for (const double face : {-half[i], half[i]}) {
      const double t = (face - start[i]) / dir[i];
      if (t > 0 && t < 1) cuts[n++] = t;
    }
  }
  // At most eight cuts: an insertion sort (std::sort here trips GCC's bounds warning in optimised builds).
  for (int i = 1; i < n; ++i)
    for (int k = i; k > 0 && cuts[k - 1] > cuts[k]; --k) std::swap(cuts[k - 1], cuts[k]);
  const double r2 = static_cast<double>(seg.radius) * seg.radius;
  for (int k = 0; k + 1 < n; ++k) {
    const double t0 = cuts[k], t1 = cuts[k + 1], mid = 0.5 * (t0 + t1);
    // On this piece each axis is below, within or above the box throughout: (c + t d)^2 or nothing.
    double qa = 0, qb = 0, qc = 0;
    for (int i = 0; i < 3; ++i) {
      const double v = start[i] + mid * dir[i];
      const double face = v > half[i] ? half[i] : v < -half[i] ? -half[i] : v;
      if (face == v) continue;
      const double c = start[i] - face;
      qa += dir[i] * dir[i];
      qb += 2 * c * dir[i];
      qc += c * c;
    }
    const double t = qa > 0 ? std::clamp(-qb / (2 * qa), t0, t1) : t0;
    if ((qa * t + qb) * t + qc <= r2) return true;
  }
  return false;
}

// Separating axes of two boxes (Ericson 4.4.1).
bool BoxBox(const Primitive& a, const Primitive& b) {
  const btMatrix3x3& ba = a.pose.getBasis();
  const btMatrix3x3& bb = b.pose.getBasis();
  btScalar R[3][3], AbsR[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      R[i][j] = ba.getColumn(i).dot(bb.getColumn(j));
      AbsR[i][j] = std::fabs(R[i][j]) + 1e-6f;
    }
  const btVector3 d = b.pose.getOrigin() - a.pose.getOrigin();
  const btScalar t[3] = {d.dot(ba.getColumn(0)), d.dot(ba.getColumn(1)), d.dot(ba.getColumn(2))};
  const btScalar ea[3] = {a.half.x(), a.half.y(), a.half.z()};
  const btScalar eb[3] = {b.half.x(), b.half.y(), b.half.z()};
  for (int i = 0; i < 3; ++i) {
    const btScalar rb = eb[0] * AbsR[i][0] + eb[1] * AbsR[i][1] + eb[2] * AbsR[i][2];
    if (std::fabs(t[i]) > ea[i] + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const btScalar ra = ea[0] * AbsR[0][j] + ea[1] * AbsR[1][j] + ea[2] * AbsR[2][j];
    if (std::fabs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) > ra + eb[j]) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const btScalar ra = ea[i1] * AbsR[i2][j] + ea[i2] * AbsR[i1][j];
      const btScalar rb = eb[j1] * AbsR[i][j2] + eb[j2] * AbsR[i][j1];
      if (std::fabs(t[i2] * R[i1][j] - t[i1] * R[i2][j]) > ra + rb) return false;
    }
  }
  return true;
}

}  // namespace

Touching PrimitivesOverlap(const btCollisionShape& a, const btTransform& ta, const btCollisionShape& b,
                           const btTransform& tb) {
  Primitive pa, pb;
  if (!Describe(a, ta, pa) || !Describe(b, tb, pb)) return Touching::Unknown;
  bool hit;
  if (pa.box && pb.box) {
    hit = BoxBox(pa, pb);
  } else if (pa.box) {
    hit = SegmentBox(pb, pa);
  } else if (pb.box) {
    hit = SegmentBox(pa, pb);
  } else {
    const btScalar r = pa.radius + pb.radius;
    hit = SegmentSegment2(pa.p0, pa.p1, pb.p0, pb.p1) <= r * r;
  }
  return hit ? Touching::Yes : Touching::No;
}

}  // namespace engine::physics_detail
