/*
 * Checks the 4x4 matrices against the same work done with vectors and quaternions. Model matrices
 * from TRS must agree with scaling, rotating and moving a point by hand, and the view matrix must
 * equal the inverse of the camera's own TRS. The projections are checked at the planes and edges
 * of their volume, after the divide by w. Vector results use the tolerance of the vector
 * comparison, while single components carry one of their own.
 */
#include <gtest/gtest.h>

#include "engine/math/Math.h"

namespace engine {
namespace {

TEST(Matrix4x4, TrsAgreesWithScalingRotatingThenMoving) {
  struct Case {
    Vector3 position, euler, scale;
  } cases[] = {
      {{0, 0, 0}, {0, 90, 0}, {1, 1, 1}},
      {{1, 2, 3}, {10, 70, -30}, {2, 1, 0.5f}},
      {{-5, 0, 8}, {90, 0, 0}, {1, 3, 1}},
      {{0, 1, 0}, {-45, 200, 15}, {-1, 1, 1}},
  };
  const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {0.5f, -1, 4}};
  for (const auto& c : cases) {
    const Quaternion q = Quaternion::Euler(c.euler);
    const Matrix4x4 m = Matrix4x4::TRS(c.position, q, c.scale);
    for (const Vector3& p : points) {
      EXPECT_EQ(m.MultiplyPoint3x4(p), c.position + q * Vector3::Scale(c.scale, p)) << c.euler << " " << p;
      // A TRS matrix leaves w at 1, so the divide in MultiplyPoint changes nothing and both ways
      // must agree.
      EXPECT_EQ(m.MultiplyPoint(p), m.MultiplyPoint3x4(p));
      // A vector is a direction, so the position has no part in the result.
      EXPECT_EQ(m.MultiplyVector(p), q * Vector3::Scale(c.scale, p)) << c.euler << " " << p;
      EXPECT_EQ(m.Inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p) << c.euler << " " << p;
    }
    EXPECT_EQ((Matrix4x4::Translate(c.position) * Matrix4x4::Rotate(q) * Matrix4x4::Scale(c.scale))
                  .MultiplyPoint3x4(points[2]),
              m.MultiplyPoint3x4(points[2]));
  }
}

TEST(Matrix4x4, WorldToCameraPutsWhatTheCameraFacesOnPlusZ) {
  const Vector3 eye(3, 2, -4);
  const Quaternion look = Quaternion::LookRotation(Vector3(-1, 0, 1));
  const Matrix4x4 view = Matrix4x4::WorldToCamera(eye, look);
  // A point 5 units along the view direction lands at z = 5, so view space looks down +z and not
  // -z.
  EXPECT_EQ(view.MultiplyPoint3x4(eye + Vector3(-1, 0, 1).normalized() * 5), Vector3(0, 0, 5));
  EXPECT_EQ(view.MultiplyPoint3x4(eye + look * Vector3::right()), Vector3::right());
  const Matrix4x4 viaInverse = Matrix4x4::TRS(eye, look, Vector3::one()).Inverse();
  // Comparing the 16 elements catches errors that the two points above would not show.
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(view.m[i], viaInverse.m[i], 1e-5) << i;
}

TEST(Matrix4x4, PerspectiveMapsTheFrustumOntoClipSpace) {
  const float aspect = 2;
  // At 90 degrees the half height equals the depth, so at depth 10 the top edge is at y = 10, and
  // with aspect 2 the right edge is at x = 20.
  const Matrix4x4 proj = Matrix4x4::Perspective(90, aspect, 1, 100);
  struct Case {
    Vector3 view, ndc;
  } cases[] = {
      {{0, 0, 1}, {0, 0, -1}},   // centre of the near plane
      {{0, 0, 100}, {0, 0, 1}},  // centre of the far plane
      {{0, 10, 10}, {0, 1, 0}},  // top edge (90 degrees tall)
      {{20, 0, 10}, {1, 0, 0}},  // right edge, twice as wide
      {{-20, -10, 10}, {-1, -1, 0}},
  };
  for (const auto& c : cases) {
    const Vector3 ndc = proj.MultiplyPoint(c.view);
    EXPECT_NEAR(ndc.x, c.ndc.x, 1e-4) << c.view;
    EXPECT_NEAR(ndc.y, c.ndc.y, 1e-4) << c.view;
    // A depth of 0 in the table means not checked. At z = 10 the real value is about 0.82, because
    // depth is not linear in distance.
    if (c.ndc.z != 0) {
      EXPECT_NEAR(ndc.z, c.ndc.z, 1e-4) << c.view;
    }
  }
  // Nearer points must get the smaller depth, or a less-than depth test would draw them the wrong
  // way round.
  EXPECT_LT(proj.MultiplyPoint(Vector3(0, 0, 5)).z, proj.MultiplyPoint(Vector3(0, 0, 50)).z);
}

TEST(Matrix4x4, OrthoMapsTheBoxCornersToPlusMinusOne) {
  const Matrix4x4 ortho = Matrix4x4::Ortho(0, 800, 0, 600, -1, 1);
  EXPECT_EQ(ortho.MultiplyPoint(Vector3(0, 0, -1)), Vector3(-1, -1, -1));
  EXPECT_EQ(ortho.MultiplyPoint(Vector3(800, 600, 1)), Vector3(1, 1, 1));
  // 400 is halfway across 800 and gives 0, and 150 is a quarter of 600 and gives -0.5.
  EXPECT_EQ(ortho.MultiplyPoint(Vector3(400, 150, 0)), Vector3(0, -0.5f, 0));
}

TEST(Matrix4x4, ProductsComposeRightToLeftAndSingularInverseIsIdentity) {
  const Matrix4x4 a = Matrix4x4::TRS(Vector3(1, 0, 0), Quaternion::Euler(0, 90, 0), Vector3::one());
  const Matrix4x4 b = Matrix4x4::TRS(Vector3(0, 0, 2), Quaternion::identity(), Vector3(2, 2, 2));
  const Vector3 p(1, 1, 1);
  // b acts first and takes (1, 1, 1) to (2, 2, 4). Then a turns that to (4, 2, -2) and moves it to
  // (5, 2, -2).
  EXPECT_EQ((a * b).MultiplyPoint(p), a.MultiplyPoint(b.MultiplyPoint(p)));
  EXPECT_EQ((a * a.Inverse()).MultiplyPoint(p), p);
  EXPECT_EQ(a.Transpose().Transpose().MultiplyPoint(p), a.MultiplyPoint(p));
  // A scale of 0 on y flattens space and cannot be undone. The inverse is expected to leave the
  // point as it is, not to fill it with infinities.
  const Matrix4x4 flat = Matrix4x4::Scale(Vector3(1, 0, 1));
  EXPECT_EQ(flat.Inverse().MultiplyPoint(p), p);
}

}  // namespace
}  // namespace engine
