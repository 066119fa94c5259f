/*
 * Checks Transfo3D, whose position and rotation matrices are shared static state. MakePosition and
 * MakeRotation build them from angles in degrees and a translation, TransformPoint and
 * TransformNormal apply them, and Normalise and FaceNormal work on single vectors. Each test
 * builds the matrix it needs just before transforming, because the transforms read whatever the
 * last Make call built.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "math3d/Transfo3D.h"

namespace {

// TransformPoint writes its result into its first argument.
Cpt3d Placed(double x, double y, double z)
{
  Cpt3d p;
  Transfo3D::TransformPoint(p, x, y, z);
  return p;
}

void ExpectNear(const Cpt3d& p, double x, double y, double z, double tolerance)
{
  EXPECT_NEAR(p.xx, x, tolerance);
  EXPECT_NEAR(p.yy, y, tolerance);
  EXPECT_NEAR(p.zz, z, tolerance);
}

} // namespace

TEST(Transfo3D, PositionTranslatesAfterTurning)
{
  Transfo3D::MakePosition(0, 0, 0, 5, 6, 7);
  ExpectNear(Placed(1, 2, 3), 6, 8, 10, 0);

  // Y turn first sends (1, 0, 0) to (0, 0, -1), the X turn then to (0, 1, 0);
  // the opposite order would give (0, 0, -1).
  Transfo3D::MakePosition(90, 90, 0, 0, 0, 0);
  // The tolerance covers cos 90°, which comes out near zero rather than exactly zero.
  ExpectNear(Placed(1, 0, 0), 0, 1, 0, 1e-9);

  Transfo3D::MakePosition(30, 0, 0, 1, 2, 3);
  // Turning (0,1,0) by 30° about x gives (0, cos 30°, sin 30°), and the translation then adds
  // (1,2,3). The expected values use the same nine-decimal pi, so the 1e-15 tolerance holds.
  ExpectNear(Placed(0, 1, 0), 1, 2 + std::cos(30 * 3.141592654 / 180), 3 + std::sin(30 * 3.141592654 / 180),
             1e-15);
}

TEST(Transfo3D, AnglesUsePiToNineDecimals)
{
  Transfo3D::MakePosition(0, 0, 90, 0, 0, 0);
  const Cpt3d p = Placed(1, 0, 0);
  EXPECT_NE(p.xx, 0.0);
  // With pi as 3.141592654, cos 90° is about -2.05e-10, and the turned point (1,0,0) keeps that
  // value as its x.
  EXPECT_NEAR(p.xx, -2.0510e-10, 1e-14);
  EXPECT_DOUBLE_EQ(p.yy, 1.0);
  EXPECT_EQ(p.zz, 0.0);
}

TEST(Transfo3D, RotationMatrixTurnsNormalsWithoutMovingThemOrThePosition)
{
  Transfo3D::MakePosition(0, 0, 0, 100, 100, 100);
  Transfo3D::MakeRotation(0, 0, 0);
  Cpt3d n{0, 0, 1};
  // The input and output may be the same object.
  Transfo3D::TransformNormal(n, n);
  ExpectNear(n, 0, 0, 1, 0);
  // The rotation of other angles leaves the position matrix as it was built.
  Transfo3D::MakeRotation(0, 0, 90);
  ExpectNear(Placed(0, 0, 0), 100, 100, 100, 0);

  Transfo3D::MakePosition(90, 90, 0, 4, 5, 6);
  Transfo3D::MakeRotation(90, 90, 0);
  // With the same angles, the upper-left 3x3 of both matrices is built alike. The translation
  // appears only in the position matrix.
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j)
      EXPECT_EQ(Transfo3D::mRotation[i * 4 + j], Transfo3D::mPosition[i * 4 + j]);
  }
  const Cpt3d out = [] {
    Cpt3d o;
    Transfo3D::TransformNormal(o, Cpt3d{1, 0, 0});
    return o;
  }();
  ExpectNear(out, 0, 1, 0, 1e-9);
}

TEST(Transfo3D, NormaliseLeavesAZeroVector)
{
  Cpt3d v{3, 0, 4};
  Transfo3D::Normalise(v);
  // (3,0,4) has length 5.
  ExpectNear(v, 0.6, 0, 0.8, 1e-16);
  Cpt3d zero;
  // A zero vector stays zero rather than turning into NaN.
  Transfo3D::Normalise(zero);
  ExpectNear(zero, 0, 0, 0, 0);
}

TEST(Transfo3D, FaceNormalFollowsTheRightHandRule)
{
  struct Case
  {
    Cpt3d a, b, c;
    Cpt3d expected;
  };
  // Each expected normal is the unit cross product of b−a and c−a. For example, (2,0,0)×(2,0,5) =
  // (0,-10,0), which normalises to (0,-1,0).
  const Case cases[] = {
      {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 1}},
      {{1, 1, 0}, {1, 0, 0}, {0, 0, 0}, {0, 0, -1}},
      // Each component of c counts for its own axis.
      {{0, 0, 0}, {2, 0, 0}, {2, 0, 5}, {0, -1, 0}},
  };
  for (const Case& c : cases) {
    Cpt3d n;
    Transfo3D::FaceNormal(n, c.a, c.b, c.c);
    ExpectNear(n, c.expected.xx, c.expected.yy, c.expected.zz, 1e-15);
  }
}

TEST(Transfo3D, FaceNormalOfCollinearPointsIsNotANumber)
{
  Cpt3d n{7, 7, 7};
  // Collinear points have a zero cross product. Unlike Normalise on a zero vector, FaceNormal
  // leaves NaN in every component, and a later Normalise keeps it.
  Transfo3D::FaceNormal(n, Cpt3d{0, 0, 0}, Cpt3d{1, 1, 1}, Cpt3d{2, 2, 2});
  EXPECT_TRUE(std::isnan(n.xx) && std::isnan(n.yy) && std::isnan(n.zz));
  Transfo3D::Normalise(n);
  EXPECT_TRUE(std::isnan(n.xx));
}
