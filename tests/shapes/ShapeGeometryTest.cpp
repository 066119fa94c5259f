/*
 * Checks the GL calls each 3-D shape sends from Draw3D by installing a test layer (simulator,
 * recorder or counter) as the current GL for one call, then reading back what arrived. The
 * simulator assembles the calls into primitives and faces whose vertices carry eye and object
 * positions, normals and colours. The small vector helpers and WindsOutward then test winding,
 * unit normals and outward direction. Recorded call lists compare a shape at the origin with the
 * same shape moved and turned, or given negative sizes. Other cases read the shared Transfo3D
 * position and the ScanMinMax bounds, and push cylinder facet counts to zero, NaN, infinity and
 * the cap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ShapeTestSupport.h"
#include "doubles/CountingGL.h"
#include "doubles/GLSimulator.h"
#include "doubles/RecordingGL.h"
#include "math3d/Transfo3D.h"
#include "math3d/ValeursMinMax.h"
#include "platform/CurrentGL.h"
#include "shapes/CCelCube.h"
#include "shapes/CCelCyl.h"
#include "shapes/CCelLigne.h"
#include "shapes/CCelPlanX.h"
#include "shapes/CCelPlanY.h"
#include "shapes/CCelPlanZ.h"
#include "shapes/CCelPt.h"

namespace {

using Vec3 = GLSimulator::Vec3;
// Used as facet counts below, to check that non-finite values neither draw nor overrun the cap.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

Vec3 Minus(const Vec3& a, const Vec3& b)
{
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
double Dot(const Vec3& a, const Vec3& b)
{
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
double Length(const Vec3& a)
{
  return std::sqrt(Dot(a, a));
}
// Mean of the face's eye-space vertex positions, a point inside a convex face.
Vec3 Centroid(const GLSimulator::Face& face)
{
  Vec3 sum;
  for (const auto& v : face.vertices)
    sum = {sum.x + v.eye.x, sum.y + v.eye.y, sum.z + v.eye.z};
  const double n = static_cast<double>(face.vertices.size());
  return {sum.x / n, sum.y / n, sum.z / n};
}

// Draws with both options on into a CountingGL that is the current layer only while the
// ScopedGLLayer lives; the counts are returned by value.
CountingGL Count(CCellule& cell)
{
  CountingGL gl;
  ScopedGLLayer current(gl);
  cell.Draw3D(1, 1);
  return gl;
}

// Whether a face runs counter-clockwise seen from outside a solid centred on centre.
bool WindsOutward(const GLSimulator::Face& face, const Vec3& centre)
{
  // Positive when the Newell normal, which follows the counter-clockwise order of the vertices,
  // points the same way as the step from the centre to the face's centroid. The test fits convex
  // solids placed around centre.
  return Dot(GLSimulator::NewellNormal(face), Minus(Centroid(face), centre)) > 0;
}

// The normal a face is lit with, as sent: the one current at its last vertex.
const Vec3& SentNormal(const GLSimulator::Face& face)
{
  return face.vertices.back().normal;
}

// Requires n of length 1 within 1e-12 and pointing along the face's winding normal: since n is
// unit, dividing the dot product by the Newell length gives the cosine between them, which must be
// 1 within 1e-6.
void ExpectUnitAndAlongWinding(const Vec3& n, const GLSimulator::Face& face)
{
  EXPECT_NEAR(Length(n), 1, 1e-12);
  const Vec3 newell = GLSimulator::NewellNormal(face);
  EXPECT_NEAR(Dot(n, newell) / Length(newell), 1, 1e-6);
}

} // namespace

TEST(ShapeGeometry, VertexAndPrimitiveCounts)
{
  struct Case
  {
    std::string name;
    std::shared_ptr<CCellule> cell;
    std::size_t vertices;
    std::vector<std::pair<glc::Enum, std::size_t>> primitives;
  };
  // Values 0 to 2 are the centre, 3 to 5 the angles, the rest the sizes and, for a cylinder, the
  // facet count. Only the listed modes are checked. The box sends 6 quads of 4 (24), plus two
  // loops of 4 and 8 points of separate lines (16). The cylinder of 12 sends two caps of 12, a
  // strip of 2 × 13 and two rims of 13: 24 + 26 + 26 = 76, that is 6n + 4. A facet count of 7.9 is
  // truncated to 7.
  const std::vector<Case> cases = {
      {"box",
       ShapeWith<CCelCube>({0, 0, 0, 0, 0, 0, 10, 7, 4}),
       24 + 16,
       {{glc::QUADS, 6}, {glc::LINE_LOOP, 2}, {glc::LINES, 2}}},
      {"plane X",
       ShapeWith<CCelPlanX>({0, 0, 0, 0, 0, 0, 10, 5}),
       4 + 4,
       {{glc::QUADS, 1}, {glc::LINE_LOOP, 1}}},
      {"plane Y",
       ShapeWith<CCelPlanY>({0, 0, 0, 0, 0, 0, 10, 5}),
       4 + 4,
       {{glc::QUADS, 1}, {glc::LINE_LOOP, 1}}},
      {"plane Z",
       ShapeWith<CCelPlanZ>({0, 0, 0, 0, 0, 0, 10, 5}),
       4 + 4,
       {{glc::QUADS, 1}, {glc::LINE_LOOP, 1}}},
      {"point", ShapeWith<CCelPt>({1, 2, 3, 4}), 1, {{glc::POINTS, 1}}},
      {"line", ShapeWith<CCelLigne>({1, 2, 3, 4, 5, 6}), 2, {{glc::LINES, 1}}},
      {"cylinder of 12",
       ShapeWith<CCelCyl>({0, 0, 0, 0, 0, 0, 10, 5, 12}),
       6 * 12 + 4,
       {{glc::POLYGON, 2}, {glc::QUAD_STRIP, 1}, {glc::LINE_STRIP, 2}}},
      {"cylinder of 3", ShapeWith<CCelCyl>({0, 0, 0, 0, 0, 0, 10, 5, 3}), 6 * 3 + 4, {{glc::POLYGON, 2}}},
      {"7.9 facets are 7",
       ShapeWith<CCelCyl>({0, 0, 0, 0, 0, 0, 10, 5, 7.9}),
       6 * 7 + 4,
       {{glc::POLYGON, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Default options draw both the outline and the surface.
    const GLSimulator gl = SimulatedDraw3D(*c.cell);
    EXPECT_TRUE(gl.Errors().empty());
    EXPECT_EQ(gl.VertexCount(), c.vertices);
    for (const auto& [mode, count] : c.primitives)
      EXPECT_EQ(gl.PrimitiveCount(mode), count) << "mode " << mode;
  }
}

TEST(ShapeGeometry, BoxFacesRunCounterClockwiseFromOutsideWithUnitNormalsOut)
{
  struct Placement
  {
    double x, y, z, rx, ry, rz;
  };
  // The centre and three sets of angles, one of them all right angles, so that winding and normals
  // are checked on turned boxes as well as on an unturned one.
  const Placement placements[] = {{0, 0, 0, 0, 0, 0}, {3, -2, 7, 30, -45, 60}, {-100, 50, 0.5, 90, 90, 0}};
  for (const Placement& p : placements) {
    SCOPED_TRACE(std::to_string(p.rx) + " " + std::to_string(p.ry) + " " + std::to_string(p.rz));
    const auto box = ShapeWith<CCelCube>({p.x, p.y, p.z, p.rx, p.ry, p.rz, 10, 7, 4});
    const GLSimulator gl = SimulatedDraw3D(*box);
    const auto faces = gl.Faces();
    ASSERT_EQ(faces.size(), 6u);
    for (const auto& face : faces) {
      // The box is centred on its position, and the simulated view is identity, so that point
      // serves as the centre for the outward test.
      EXPECT_TRUE(WindsOutward(face, {p.x, p.y, p.z}));
      ExpectUnitAndAlongWinding(SentNormal(face), face);
      for (const auto& v : face.vertices)
        EXPECT_EQ(Length(Minus(v.normal, SentNormal(face))), 0);
      EXPECT_EQ(face.vertices[0].color.red, 0.98);
      EXPECT_EQ(face.vertices[0].color.green, 0.97);
      EXPECT_EQ(face.vertices[0].color.blue, 0.72);
    }
  }
}

TEST(ShapeGeometry, PlacedShapesTurnAboutZThenYThenXThenMoveToTheirCentre)
{
  // Turned by 90, 180 and -90 degrees about X, Y and Z, a local point (x, y, z) goes by the
  // Z turn to (y, -x, z), by the Y turn to (-y, -x, -z) and by the X turn to (-y, z, -x);
  // any other order of the turns, or the angles read in another order, lands elsewhere.
  // The centre (1, 2, 3) is added last. Normals turn alike and do not move.
  struct Case
  {
    std::string name;
    // Points at one ShapeWith instantiation, so each case builds its shape twice from different
    // values.
    std::shared_ptr<CCellule> (*make)(const std::vector<double>&);
    std::vector<double> dimensions;
  };
  const Case cases[] = {
      {"box", ShapeWith<CCelCube>, {10, 7, 4}},     {"plane X", ShapeWith<CCelPlanX>, {10, 5}},
      {"plane Y", ShapeWith<CCelPlanY>, {10, 5}},   {"plane Z", ShapeWith<CCelPlanZ>, {10, 5}},
      {"cylinder", ShapeWith<CCelCyl>, {10, 5, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<double> local = {0, 0, 0, 0, 0, 0};
    std::vector<double> placed = {1, 2, 3, 90, 180, -90};
    // Local and placed differ only in their first six values; the sizes appended are the same.
    local.insert(local.end(), c.dimensions.begin(), c.dimensions.end());
    placed.insert(placed.end(), c.dimensions.begin(), c.dimensions.end());
    RecordingGL atOrigin;
    {
      ScopedGLLayer current(atOrigin);
      c.make(local)->Draw3D(1, 1);
    }
    RecordingGL inPlace;
    {
      ScopedGLLayer current(inPlace);
      c.make(placed)->Draw3D(1, 1);
    }
    // The move and the turns change only the numbers of vertices and normals, so both runs must
    // send the same calls in the same order.
    ASSERT_EQ(atOrigin.Calls().size(), inPlace.Calls().size());
    for (std::size_t i = 0; i < atOrigin.Calls().size(); ++i) {
      const GLCall& from = atOrigin.Calls()[i];
      const GLCall& to = inPlace.Calls()[i];
      SCOPED_TRACE(from.Text() + " -> " + to.Text());
      ASSERT_EQ(from.name, to.name);
      // Local (x, y, z) goes to (-y, z, -x), plus the centre (1, 2, 3). For local (5, 3.5, 2) that
      // is (1 - 3.5, 2 + 2, 3 - 5) = (-2.5, 4, -2). The looser tolerance allows for vertices sent
      // in single precision.
      if (from.name == "glVertex3f" || from.name == "glVertex3d") {
        EXPECT_NEAR(to.Number(0), 1 - from.Number(1), 1e-5);
        EXPECT_NEAR(to.Number(1), 2 + from.Number(2), 1e-5);
        EXPECT_NEAR(to.Number(2), 3 - from.Number(0), 1e-5);
      } else if (from.name == "glNormal3d") {
        EXPECT_NEAR(to.Number(0), -from.Number(1), 1e-8);
        EXPECT_NEAR(to.Number(1), from.Number(2), 1e-8);
        EXPECT_NEAR(to.Number(2), -from.Number(0), 1e-8);
      } else {
        // Every other call must compare equal.
        EXPECT_EQ(from, to);
      }
    }
  }
}

TEST(ShapeGeometry, BoxOutlineDrawsEachOfItsTwelveEdgesOnce)
{
  const auto box = ShapeWith<CCelCube>({0, 0, 0, 0, 0, 0, 10, 7, 4});
  // Outline only (AffContour 1, AffSurface 0), so the segments are the edges alone.
  const GLSimulator gl = SimulatedDraw3D(*box, 1, 0);
  const auto segments = gl.Segments();
  ASSERT_EQ(segments.size(), 12u);
  std::set<std::pair<std::vector<double>, std::vector<double>>> edges;
  int alongAxis[3] = {0, 0, 0};
  for (const auto& s : segments) {
    std::vector<double> a{s.from.object.x, s.from.object.y, s.from.object.z};
    std::vector<double> b{s.to.object.x, s.to.object.y, s.to.object.z};
    // Order the end points lexicographically so that an edge drawn in either direction yields the
    // same key, and a repeat is caught by the set.
    if (b < a) std::swap(a, b);
    EXPECT_TRUE(edges.insert({a, b}).second) << "an edge drawn twice";
    int differing = 0;
    for (int axis = 0; axis < 3; ++axis) {
      // Exact comparison: an axis-aligned edge of an unturned box repeats two coordinates bit for
      // bit.
      if (a[axis] != b[axis]) {
        ++differing;
        ++alongAxis[axis];
      }
    }
    EXPECT_EQ(differing, 1) << "a diagonal, not an edge";
    EXPECT_EQ(s.from.color.red + s.from.color.green + s.from.color.blue, 0) << "outlines are black";
  }
  // A box has four edges along each axis.
  EXPECT_EQ(alongAxis[0], 4);
  EXPECT_EQ(alongAxis[1], 4);
  EXPECT_EQ(alongAxis[2], 4);
}

TEST(ShapeGeometry, CylinderFacesPointOutAndItsWhiteRimsAreClosed)
{
  struct Case
  {
    double x, y, z, rx, ry, rz, facets;
  };
  // 12 facets unturned, 3 facets turned about every axis, and 40 facets laid on the side by 90
  // degrees about X.
  const Case cases[] = {{0, 0, 0, 0, 0, 0, 12}, {4, 5, -6, 20, 110, -35, 3}, {0, 0, 0, 90, 0, 0, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.facets) + " facets");
    const auto cylinder = ShapeWith<CCelCyl>({c.x, c.y, c.z, c.rx, c.ry, c.rz, 10, 5, c.facets});
    const GLSimulator gl = SimulatedDraw3D(*cylinder);
    const auto faces = gl.Faces();
    // Facets are truncated as in the 7.9 case above.
    const std::size_t n = static_cast<std::size_t>(c.facets);
    // The two caps come first, then one quad per facet from the strip.
    ASSERT_EQ(faces.size(), 2 + n);
    for (std::size_t i = 0; i < faces.size(); ++i) {
      SCOPED_TRACE("face " + std::to_string(i));
      EXPECT_TRUE(WindsOutward(faces[i], {c.x, c.y, c.z}));
      // A side quad's own normal comes just before its last bottom point (third vertex).
      const Vec3& normal = i < 2 ? SentNormal(faces[i]) : faces[i].vertices[2].normal;
      ExpectUnitAndAlongWinding(normal, faces[i]);
    }
    // Each LINE_STRIP counted here is a rim that must close by repeating its first point, so it
    // holds n + 1 vertices.
    std::size_t rims = 0;
    for (const auto& primitive : gl.Primitives()) {
      if (primitive.mode != glc::LINE_STRIP) continue;
      ++rims;
      EXPECT_TRUE(GLSimulator::RepeatsFirstPoint(primitive));
      EXPECT_EQ(primitive.vertices.size(), n + 1);
      const auto& colour = primitive.vertices[0].color;
      EXPECT_EQ(colour.red + colour.green + colour.blue + colour.alpha, 4) << "rims are opaque white";
    }
    EXPECT_EQ(rims, 2u);
  }
}

TEST(ShapeGeometry, PlanesShowFromTheirNormalSide)
{
  const std::vector<std::shared_ptr<CCellule>> planes = {
      ShapeWith<CCelPlanX>({1, 2, 3, 10, 20, 30, 10, 5}),
      ShapeWith<CCelPlanY>({1, 2, 3, 10, 20, 30, 10, 5}),
      ShapeWith<CCelPlanZ>({1, 2, 3, 10, 20, 30, 10, 5}),
  };
  for (const auto& plane : planes) {
    SCOPED_TRACE(plane->GetType());
    const GLSimulator gl = SimulatedDraw3D(*plane);
    const auto faces = gl.Faces();
    ASSERT_EQ(faces.size(), 1u);
    ExpectUnitAndAlongWinding(SentNormal(faces[0]), faces[0]);
    // The outline loop lies in the face's plane or a hair in front of it.
    for (const auto& s : gl.Segments()) {
      // Signed distance along the face normal from the face's first vertex to each segment's
      // start, allowed from 1e-6 behind to 2e-6 in front.
      const double offset = Dot(Minus(s.from.eye, faces[0].vertices[0].eye), SentNormal(faces[0]));
      EXPECT_GE(offset, -1e-6);
      EXPECT_LE(offset, 2e-6);
    }
  }
}

// A negative size describes the shape of its positive size: the same calls, so the same
// faces seen from outside and lit, and the same bounds for the camera.
TEST(ShapeGeometry, NegativeSizesDrawTheShapeOfTheirPositiveSize)
{
  struct Case
  {
    std::string name;
    // Takes the three sizes; the planes ignore the third, and the cylinder uses the first two with
    // 12 facets.
    std::function<std::shared_ptr<CCellule>(double, double, double)> make;
  };
  const std::vector<Case> shapes = {
      {"box",
       [](double a, double b, double c) {
         return ShapeWith<CCelCube>({1, 2, 3, 10, 20, 30, a, b, c});
       }},
      {"plane X",
       [](double a, double b, double) {
         return ShapeWith<CCelPlanX>({1, 2, 3, 10, 20, 30, a, b});
       }},
      {"plane Y",
       [](double a, double b, double) {
         return ShapeWith<CCelPlanY>({1, 2, 3, 10, 20, 30, a, b});
       }},
      {"plane Z",
       [](double a, double b, double) {
         return ShapeWith<CCelPlanZ>({1, 2, 3, 10, 20, 30, a, b});
       }},
      {"cylinder",
       [](double a, double b, double) {
         return ShapeWith<CCelCyl>({1, 2, 3, 10, 20, 30, a, b, 12});
       }},
  };
  // Each sign flipped alone, then two and all three; for the planes and the cylinder, {1, 1, -1}
  // changes nothing, since they ignore the third size.
  const double signs[][3] = {{-1, 1, 1}, {1, -1, 1}, {1, 1, -1}, {-1, -1, 1}, {-1, -1, -1}};
  for (const Case& shape : shapes) {
    const auto positive = shape.make(10, 7, 4);
    RecordingGL expected;
    {
      ScopedGLLayer current(expected);
      positive->Draw3D(1, 1);
    }
    ValeursMinMax expectedBounds;
    positive->ScanMinMax(expectedBounds);
    for (const auto& sign : signs) {
      SCOPED_TRACE(shape.name + " " + std::to_string(sign[0] * 10) + " " + std::to_string(sign[1] * 7) + " " +
                   std::to_string(sign[2] * 4));
      const auto negative = shape.make(sign[0] * 10, sign[1] * 7, sign[2] * 4);
      RecordingGL gl;
      {
        ScopedGLLayer current(gl);
        negative->Draw3D(1, 1);
      }
      // The text of every call must match, so a negative size may not even reverse the order of
      // the vertices.
      EXPECT_EQ(gl.Lines(), expected.Lines());
      ValeursMinMax bounds;
      negative->ScanMinMax(bounds);
      EXPECT_EQ(bounds.xMin, expectedBounds.xMin);
      EXPECT_EQ(bounds.xMax, expectedBounds.xMax);
      EXPECT_EQ(bounds.zMax, expectedBounds.zMax);
    }
  }
}

TEST(ShapeGeometry, TurnedBoxReachesBeyondTheBoundsItReports)
{
  // A cube of 10 turned 45 degrees about Z: one corner ends at 5√2 ≈ 7.07 on x, yet the reported
  // bounds stay at ±5, the unturned half-size.
  const auto box = ShapeWith<CCelCube>({0, 0, 0, 0, 0, 45, 10, 10, 10});
  double reach = 0;
  for (const auto& face : SimulatedDraw3D(*box).Faces()) {
    for (const auto& v : face.vertices)
      reach = std::max(reach, std::abs(v.object.x));
  }
  EXPECT_NEAR(reach, 5 * std::sqrt(2.0), 1e-5);
  ValeursMinMax bounds;
  box->ScanMinMax(bounds);
  EXPECT_EQ(bounds.xMax, 5);
  EXPECT_EQ(bounds.yMin, -5);
}

TEST(ShapeGeometry, ShapesAreAlwaysPlacedEvenWhenNothingIsSent)
{
  struct Case
  {
    std::string name;
    std::shared_ptr<CCellule> cell;
    std::int64_t contour, surface;
  };
  // A value of 2 turns an option off just as 0 does. The cylinders have no whole facet after
  // truncation, a negative or non-finite count, or only their centre set.
  const Case cases[] = {
      {"box, options off", ShapeWith<CCelCube>({7, 8, 9, 0, 0, 0, 10, 7, 4}), 0, 2},
      {"plane, options off", ShapeWith<CCelPlanY>({7, 8, 9, 0, 0, 0, 10, 5}), 2, 0},
      {"cylinder of no facet", ShapeWith<CCelCyl>({7, 8, 9, 0, 0, 0, 10, 5, 0.99}), 1, 1},
      {"cylinder of negative facets", ShapeWith<CCelCyl>({7, 8, 9, 0, 0, 0, 10, 5, -3}), 1, 1},
      {"cylinder of NaN facets", ShapeWith<CCelCyl>({7, 8, 9, 0, 0, 0, 10, 5, kNaN}), 1, 1},
      {"cylinder of -inf facets", ShapeWith<CCelCyl>({7, 8, 9, 0, 0, 0, 10, 5, -kInf}), 1, 1},
      {"new cylinder", ShapeWith<CCelCyl>({7, 8, 9}), 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset the shared position first, so that the checks below see what this Draw3D wrote even
    // though nothing reached GL.
    Transfo3D::MakePosition(0, 0, 0, 0, 0, 0);
    // With the options as listed, the shape must send no call at all.
    EXPECT_EQ(RecordedDraw3D(*c.cell, c.contour, c.surface), "");
    // Entries 3, 7 and 11 of the shared position must hold the centre (7, 8, 9).
    EXPECT_EQ(Transfo3D::mPosition[3], 7);
    EXPECT_EQ(Transfo3D::mPosition[7], 8);
    EXPECT_EQ(Transfo3D::mPosition[11], 9);
  }
}

TEST(ShapeGeometry, HugeFacetCountsAreCappedAndASmallCylinderSendsOnlyItsOwnPoints)
{
  // 1e6 is past the cap, infinity is not finite, and 1e300 and 9.3e18 lie beyond the 64-bit
  // integer range; each must draw exactly kMaxFacets.
  for (double facets : {1e6, kInf, 1e300, 9.3e18}) {
    SCOPED_TRACE(facets);
    const auto cylinder = ShapeWith<CCelCyl>({0, 0, 0, 0, 0, 0, 10, 5, facets});
    const CountingGL gl = Count(*cylinder);
    // The same 6n + 4 as in the counts test, with n the cap.
    EXPECT_EQ(gl.vertices, static_cast<std::size_t>(6 * CCelCyl::kMaxFacets + 4));
    EXPECT_EQ(gl.primitives[glc::POLYGON], 2u);
    EXPECT_EQ(gl.primitives[glc::QUAD_STRIP], 1u);
    EXPECT_EQ(gl.primitives[glc::LINE_STRIP], 2u);
  }
  // After the largest cylinder, a small one sends its own points only.
  const auto small = ShapeWith<CCelCyl>({0, 0, 0, 0, 0, 0, 10, 5, 3});
  const GLSimulator gl = SimulatedDraw3D(*small);
  // 6 × 3 + 4 = 22.
  EXPECT_EQ(gl.VertexCount(), 22u);
  EXPECT_TRUE(GLSimulator::RepeatsFirstPoint(gl.Primitives().back()));
}

TEST(ShapeGeometry, DegenerateCylinderSendsItsNaNSideNormals)
{
  // Zero radius: every side quad is a line, its normal not a number. The recorder keeps
  // what the shape sent; the real layer drops such normals before the driver sees them.
  const auto needle = ShapeWith<CCelCyl>({0, 0, 0, 0, 0, 0, 10, 0, 4});
  RecordingGL gl;
  {
    ScopedGLLayer current(gl);
    // Surface only, so the only normals are those of the two caps and the four side quads.
    needle->Draw3D(0, 1);
  }
  const auto normals = gl.CallsNamed("glNormal3d");
  // Two caps, then one normal per side quad for 4 facets.
  ASSERT_EQ(normals.size(), 2u + 4u);
  // The caps' normals are skipped; only the x component of each side normal is checked.
  for (std::size_t i = 2; i < normals.size(); ++i)
    EXPECT_TRUE(std::isnan(normals[i].Number(0)));

  // A new box has every corner at the origin and still sends six faces.
  const GLSimulator box = SimulatedDraw3D(*std::make_shared<CCelCube>(), 0, 1);
  EXPECT_EQ(box.Faces().size(), 6u);
  for (const auto& face : box.Faces()) {
    for (const auto& v : face.vertices)
      EXPECT_EQ(Length(v.object), 0);
  }
}
