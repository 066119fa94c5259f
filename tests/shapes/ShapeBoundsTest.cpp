#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ShapeTestSupport.h"
#include "math3d/ValeursMinMax.h"
#include "shapes/CCelCube.h"
#include "shapes/CCelCyl.h"
#include "shapes/CCelLigne.h"
#include "shapes/CCelPlanX.h"
#include "shapes/CCelPlanZ.h"
#include "shapes/CCelPt.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Bounds
{
  double xMin, xMax, yMin, yMax, zMin, zMax;
};

ValeursMinMax Record(const Bounds& b)
{
  ValeursMinMax m;
  m.xMin = b.xMin;
  m.xMax = b.xMax;
  m.yMin = b.yMin;
  m.yMax = b.yMax;
  m.zMin = b.zMin;
  m.zMax = b.zMax;
  return m;
}

struct Case
{
  std::string name;
  std::shared_ptr<CCellule> cell;
  Bounds expected; // from the all-zero record
};

std::vector<Case> Cases()
{
  return {
      {"new box: the origin only", std::make_shared<CCelCube>(), {0, 0, 0, 0, 0, 0}},
      {"default box: a cube of half its length",
       ShapeWith<CCelCube>({0, 0, 0, 0, 0, 0, 10, 7, 4}),
       {-5, 5, -5, 5, -5, 5}},
      {"box turned 45 degrees: turns take no part",
       ShapeWith<CCelCube>({0, 0, 0, 0, 0, 45, 10, 10, 10}),
       {-5, 5, -5, 5, -5, 5}},
      {"box thickest along Z", ShapeWith<CCelCube>({1, 2, 3, 0, 0, 0, 2, 4, 12}), {-5, 7, -4, 8, -3, 9}},
      // A negative size counts as its size, as the box draws.
      {"box of negative dimensions",
       ShapeWith<CCelCube>({10, 0, 0, 0, 0, 0, -10, -4, -2}),
       {0, 15, -5, 5, -5, 5}},
      {"plane wider than long", ShapeWith<CCelPlanZ>({0, 0, 0, 0, 0, 0, 4, 6}), {-3, 3, -3, 3, -3, 3}},
      {"plane of negative dimensions",
       ShapeWith<CCelPlanX>({10, 0, 0, 0, 0, 0, -10, -4}),
       {0, 15, -5, 5, -5, 5}},
      {"cylinder of negative length and radius",
       ShapeWith<CCelCyl>({0, 0, 0, 0, 0, 0, -30, -5, 12}),
       {-15, 15, -15, 15, -15, 15}},
      {"cylinder: half its length wins",
       ShapeWith<CCelCyl>({0, 0, 0, 0, 0, 0, 30, 5, 12}),
       {-15, 15, -15, 15, -15, 15}},
      {"cylinder: its radius wins", ShapeWith<CCelCyl>({0, 0, 0, 0, 0, 0, 10, 8, 12}), {-8, 8, -8, 8, -8, 8}},
      {"cylinder turned about Z", ShapeWith<CCelCyl>({0, 0, 0, 0, 0, 45, 10, 5, 12}), {-5, 5, -5, 5, -5, 5}},
      {"point: its position, not its size", ShapeWith<CCelPt>({5, -2, 1, 40}), {0, 5, -2, 0, 0, 1}},
      {"line: both ends", ShapeWith<CCelLigne>({1, 2, 3, -4, 5, 0}), {-4, 1, 0, 5, 0, 3}},
      {"line swapped", ShapeWith<CCelLigne>({-4, 5, 0, 1, 2, 3}), {-4, 1, 0, 5, 0, 3}},
      {"NaN length: nothing", ShapeWith<CCelCube>({0, 0, 0, 0, 0, 0, kNaN, 7, 4}), {0, 0, 0, 0, 0, 0}},
      {"NaN centre: that axis only",
       ShapeWith<CCelCyl>({kNaN, 1, 0, 0, 0, 0, 10, 5, 12}),
       {0, 0, -4, 6, -5, 5}},
      {"NaN point coordinate", ShapeWith<CCelPt>({kNaN, 3, kNaN, 1}), {0, 0, 0, 3, 0, 0}},
  };
}

void ExpectBounds(const ValeursMinMax& m, const Bounds& b)
{
  EXPECT_EQ(m.xMin, b.xMin);
  EXPECT_EQ(m.xMax, b.xMax);
  EXPECT_EQ(m.yMin, b.yMin);
  EXPECT_EQ(m.yMax, b.yMax);
  EXPECT_EQ(m.zMin, b.zMin);
  EXPECT_EQ(m.zMax, b.zMax);
}

} // namespace

TEST(ShapeBounds, EachShapeWidensTheAllZeroRecord)
{
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    ValeursMinMax bounds;
    c.cell->ScanMinMax(bounds);
    ExpectBounds(bounds, c.expected);
  }
}

TEST(ShapeBounds, NothingNarrowsAWideRecord)
{
  const Bounds wide{-100, 100, -200, 200, -300, 300};
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    ValeursMinMax bounds = Record(wide);
    c.cell->ScanMinMax(bounds);
    ExpectBounds(bounds, wide);
  }
}

TEST(ShapeBounds, RecordsAwayFromTheOriginTakeTheShapeIn)
{
  ValeursMinMax bounds = Record({20, 30, 20, 30, 20, 30});
  ShapeWith<CCelCube>({25, 25, 25, 0, 0, 0, 20, 2, 2})->ScanMinMax(bounds);
  ExpectBounds(bounds, {15, 35, 15, 35, 15, 35});
  ShapeWith<CCelPt>({0, 0, 0, 3})->ScanMinMax(bounds);
  ExpectBounds(bounds, {0, 35, 0, 35, 0, 35});
}
