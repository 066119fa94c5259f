#include "math3d/Crout3D.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "doubles/RecordingDrawContext.h"

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

struct ScreenPoint
{
  std::int64_t x = 0;
  std::int64_t y = 0;
  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

std::ostream& operator<<(std::ostream& out, const ScreenPoint& p)
{
  return out << "(" << p.x << ", " << p.y << ")";
}

ScreenPoint ProjectOf(const Crout3D& r, double x, double y, double z)
{
  ScreenPoint p;
  r.Project(p.x, p.y, x, y, z);
  return p;
}

// No rotation, view point (0, 0, 10), scale 1, origin at (100, 100).
Crout3D FrontView()
{
  Crout3D r;
  r.SetProj(0, 0, 0, 0, 0, 10, 1.0);
  r.XEcran = 100;
  r.YEcran = 100;
  r.MakeProj();
  return r;
}

void ExpectPoint(const Cpt3d& p, double x, double y, double z)
{
  EXPECT_NEAR(p.xx, x, 1e-9);
  EXPECT_NEAR(p.yy, y, 1e-9);
  EXPECT_NEAR(p.zz, z, 1e-9);
}

TEST(Crout3D, NewObjectAndDrawingSurfaceSetUp)
{
  Crout3D r;
  EXPECT_EQ(r.echelle, 1.0);
  EXPECT_TRUE(r.AffLignes && r.AffSurf && r.AffDegrad);
  for (std::int64_t v : {r.dXEg, r.dXEcran, r.dXEd, r.dYEh, r.dYEcran, r.dYEb, r.XEcran, r.YEcran})
    EXPECT_EQ(v, 0);
  for (double v : {r.RotX, r.RotY, r.RotZ, r.ptVueX, r.ptVueY, r.ptVueZ})
    EXPECT_EQ(v, 0);
  for (double v : r.mProj)
    EXPECT_EQ(v, 0);

  r.XEcran = 7;
  r.YEcran = 8;
  r.AffDegrad = false;
  r.echelle = 3;
  r.IRout3D(620, 520);
  EXPECT_EQ(r.dXEcran, 500);
  EXPECT_EQ(r.dYEcran, 400);
  for (std::int64_t v : {r.dXEg, r.dXEd, r.dYEh, r.dYEb})
    EXPECT_EQ(v, 50);
  EXPECT_EQ(r.RotX, 20);
  EXPECT_EQ(r.RotY, -40);
  EXPECT_EQ(r.RotZ, 0);
  EXPECT_EQ(r.ptVueX, 0);
  EXPECT_EQ(r.ptVueY, 0);
  EXPECT_EQ(r.ptVueZ, 10);
  EXPECT_EQ(r.echelle, 1.0);
  EXPECT_EQ(r.XEcran, 7);
  EXPECT_EQ(r.YEcran, 8);
  EXPECT_FALSE(r.AffDegrad);

  // The most negative surface sizes must not overflow.
  r.IRout3D(kMin, kMin + 5);
  EXPECT_EQ(r.dXEcran, kMin);
  EXPECT_EQ(r.dYEcran, kMin);
}

TEST(Crout3D, ElementaryMatricesTurnRightHanded)
{
  Crout3D r;
  r.MakePers(10);
  Matrice expected{};
  Module1::MatriceIdentite(expected);
  expected[14] = -0.1;
  EXPECT_EQ(r.mPers, expected);

  // A quarter turn about each axis, through the block placement (no translation).
  struct Case
  {
    double rx, ry, rz;
    double x, y, z;
    double ex, ey, ez;
  };
  const Case cases[] = {
      {90, 0, 0, 0, 1, 0, 0, 0, 1},  // Y goes to Z about X
      {0, 90, 0, 0, 0, 1, 1, 0, 0},  // Z goes to X about Y
      {0, 0, 90, 1, 0, 0, 0, 1, 0},  // X goes to Y about Z
      {90, 0, 90, 1, 0, 0, 0, 0, 1}, // Z acts first, then X
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rx << " " << c.ry << " " << c.rz);
    r.MakePosiBloc(c.rx, c.ry, c.rz, 0, 0, 0);
    Cpt3d p;
    r.CalPosiBloc(p, c.x, c.y, c.z);
    ExpectPoint(p, c.ex, c.ey, c.ez);
  }

  // pi is taken as 3.141592654, so a quarter turn leaves a trace of the old axis.
  r.MakeRotZ(90);
  EXPECT_NEAR(r.mRotZ[0], -2.05e-10, 0.01e-10);
}

TEST(Crout3D, ViewRotationTurnsAboutZThenYThenX)
{
  Crout3D r;
  r.SetProj(90, 0, 90, 5, 6, 10, 3.0);
  r.MakeProj();
  Cpt3d p{9, 9, 9};
  // The view rotation alone: no view point shift, no perspective, no scale.
  r.CalRotT(p, 1, 0, 0);
  ExpectPoint(p, 0, 0, 1);
}

TEST(Crout3D, ProjectsThroughPerspectiveAndTruncatesTowardZero)
{
  const Crout3D r = FrontView();
  struct Case
  {
    double x, y, z;
    ScreenPoint expected;
  };
  const Case cases[] = {
      {0, 0, 0, {100, 100}},      {1, 1, 0, {101, 99}}, {1, 1, 5, {102, 98}}, // w = 0.5 doubles the offsets
      {-0.7, 0.7, 0, {99, 99}},                                               // 99.3 and 99.3
      {2.9, -2.9, 0, {102, 102}},                                             // 102.9 and 102.9
  };
  for (const Case& c : cases)
    EXPECT_EQ(ProjectOf(r, c.x, c.y, c.z), c.expected) << c.x << " " << c.y << " " << c.z;

  // Truncation applies to the whole sum, toward zero on both sides of the origin.
  Crout3D atZero = FrontView();
  atZero.XEcran = 0;
  atZero.YEcran = 0;
  EXPECT_EQ(ProjectOf(atZero, -0.7, 0.7, 0), (ScreenPoint{0, 0}));
  EXPECT_EQ(ProjectOf(atZero, 2.9, -2.9, 0), (ScreenPoint{2, 2}));
}

TEST(Crout3D, ProjectionMatrixChangesOnlyWithMakeProj)
{
  Crout3D r = FrontView();
  r.SetProj(0, 0, 0, 50, 50, 1, 9.0);
  EXPECT_EQ(ProjectOf(r, 1, 1, 5), (ScreenPoint{102, 98}));
  r.SetProj(0, 0, 0, 0, 0, 10, 2.0);
  r.MakeProj();
  EXPECT_EQ(ProjectOf(r, 1, 1, 0), (ScreenPoint{102, 98}));

  // Placing a block rebuilds its own matrices but leaves the view alone.
  r.MakePosiBloc(0, 0, 0, 1, 2, 3);
  EXPECT_EQ(ProjectOf(r, 1, 1, 0), (ScreenPoint{102, 98}));
  Cpt3d p;
  r.CalPosiBloc(p, 1, 1, 1);
  ExpectPoint(p, 2, 3, 4);
  r.CalRotT(p, 1, 2, 3);
  ExpectPoint(p, 1, 2, 3);
}

TEST(Crout3D, PointsThePerspectiveCannotPlaceLandOnTheOrigin)
{
  struct Case
  {
    const char* what;
    double viewDistance, scale;
    double x, y, z;
    ScreenPoint expected;
  };
  const Case cases[] = {
      {"viewing distance 0", 0, 1, 1, 1, 5, {100, 100}},
      {"point at w = 0", 10, 1, 1, 1, 10, {100, 100}},
      {"NaN coordinate", 10, 1, kNaN, 1, 0, {100, 100}},
      {"infinite coordinate", 10, 1, kInf, 1, 0, {100, 100}},
      {"infinite quotient", 10, 1e300, 1e300, 1e300, 0, {100, 100}},
      {"NaN scale", 10, kNaN, 1, 1, 0, {100, 100}},
      {"beyond the integer range", 10, 1, 1e300, 1e300, 0, {kMax, kMin}},
      {"just short of w = 0", 10, 1, 1e10, -1e10, 10 - 1e-9, {kMax, kMax}},
  };
  for (const Case& c : cases) {
    Crout3D r = FrontView();
    r.SetProj(0, 0, 0, 0, 0, c.viewDistance, c.scale);
    r.MakeProj();
    EXPECT_EQ(ProjectOf(r, c.x, c.y, c.z), c.expected) << c.what;
  }
}

// The eight corners of a box, projected.
std::vector<ScreenPoint> Corners(const Crout3D& r, double x1, double y1, double z1, double x2, double y2,
                                 double z2)
{
  std::vector<ScreenPoint> corners;
  for (double x : {x1, x2})
    for (double y : {y1, y2})
      for (double z : {z1, z2})
        corners.push_back(ProjectOf(r, x, y, z));
  return corners;
}

class CalculProjFit : public testing::Test
{
protected:
  void SetUp() override { r.IRout3D(620, 520); } // drawing area (50, 50) to (550, 450)

  void ExpectCentred(double x1, double y1, double z1, double x2, double y2, double z2)
  {
    const ScreenPoint centre = ProjectOf(r, (x1 + x2) / 2, (y1 + y2) / 2, (z1 + z2) / 2);
    EXPECT_LE(std::abs(centre.x - 300), 2) << centre;
    EXPECT_LE(std::abs(centre.y - 250), 2) << centre;
  }

  Crout3D r;
};

TEST_F(CalculProjFit, ScaleIsTheSmallerOfTheTwoFits)
{
  // A flat box at the view plane spans 100 by 50 pixels at scale 1: widths fit 5 times,
  // heights 8 times.
  r.SetProj(0, 0, 0, 0, 0, 10, 1);
  r.CalculProj(0, 0, 0, 100, 50, 0);
  EXPECT_DOUBLE_EQ(r.echelle, 5);
  EXPECT_EQ(r.ptVueX, 50);
  EXPECT_EQ(r.ptVueY, 25);
  EXPECT_DOUBLE_EQ(r.ptVueZ, 10 * std::sqrt(100.0 * 100 + 50 * 50));
  EXPECT_EQ(r.RotX, 0);
  ExpectCentred(0, 0, 0, 100, 50, 0);
  const auto corners = Corners(r, 0, 0, 0, 100, 50, 0);
  EXPECT_EQ(corners.front(), (ScreenPoint{50, 375}));
  EXPECT_EQ(corners.back(), (ScreenPoint{550, 125}));
}

TEST_F(CalculProjFit, TurnedBoxFitsInsideTheDrawingArea)
{
  const double box[6] = {-300, 100, 200, 700, 400, 1200};
  r.CalculProj(box[0], box[1], box[2], box[3], box[4], box[5]);
  EXPECT_EQ(r.RotX, 20);
  EXPECT_EQ(r.RotY, -40);
  ExpectCentred(box[0], box[1], box[2], box[3], box[4], box[5]);
  std::int64_t minX = kMax, maxX = kMin, minY = kMax, maxY = kMin;
  for (const ScreenPoint& p : Corners(r, box[0], box[1], box[2], box[3], box[4], box[5])) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  // The centre goes to the middle, and the perspective draws the near half a little larger
  // than the far half: the picture may stray a few pixels past one side.
  const std::int64_t slack = 5;
  EXPECT_GE(minX, 50 - slack);
  EXPECT_LE(maxX, 550 + slack);
  EXPECT_GE(minY, 50 - slack);
  EXPECT_LE(maxY, 450 + slack);
  // One of the two spans fills its side of the area.
  EXPECT_TRUE(maxX - minX >= 495 || maxY - minY >= 395) << maxX - minX << " " << maxY - minY;
}

TEST_F(CalculProjFit, BoxOnOneScreenColumnFitsAsTenPixelsWide)
{
  r.SetProj(0, 0, 0, 0, 0, 10, 1);
  r.CalculProj(0, 0, 0, 0, 50, 0); // 500 / 10 = 50 against 400 / 50 = 8
  EXPECT_DOUBLE_EQ(r.echelle, 8);
  ExpectCentred(0, 0, 0, 0, 50, 0);
}

TEST_F(CalculProjFit, BoxWithCoincidentCornersLandsInTheMiddle)
{
  // The viewing distance is 0: every point goes to the projection origin, which the fit
  // puts in the middle of the area.
  r.CalculProj(4, 5, 6, 4, 5, 6);
  EXPECT_EQ(r.ptVueZ, 0);
  EXPECT_DOUBLE_EQ(r.echelle, 40); // both spans count as 10 pixels
  EXPECT_EQ(r.XEcran, 300);
  EXPECT_EQ(r.YEcran, 250);
  EXPECT_EQ(ProjectOf(r, 4, 5, 6), (ScreenPoint{300, 250}));
}

TEST_F(CalculProjFit, HugeBoxGivesFiniteScreenValues)
{
  r.CalculProj(-1e300, -1e300, -1e300, 1e300, 1e300, 1e300);
  const ScreenPoint centre = ProjectOf(r, 0, 0, 0);
  EXPECT_EQ(centre, (ScreenPoint{r.XEcran, r.YEcran}));
  r.CalculProj(kNaN, 0, 0, 1, 1, 1);
  EXPECT_EQ(ProjectOf(r, 0, 0, 0), (ScreenPoint{r.XEcran, r.YEcran}));
}

TEST(Crout3D, DrawPointFillsTheDiscAroundItsCentre)
{
  RecordingDrawContext g;
  const Crout3D r;
  r.DrawPoint(g, 10, 20, 3);
  r.DrawPoint(g, kMax, kMin, kMax);
  ASSERT_EQ(g.Calls().size(), 2u);
  EXPECT_EQ(g.Calls()[0], "FillOval(7, 17, 6, 6)");
}

} // namespace
