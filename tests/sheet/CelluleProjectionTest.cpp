// Faces of a cell drawn on a 2-D context through the software projection.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "doubles/RecordingDrawContext.h"
#include "math3d/Crout3D.h"
#include "sheet/CCellule.h"

namespace {

using PointArray = CCellule::PointArray;

class FaceCell : public CCellule
{
public:
  explicit FaceCell(bool outlined = true) { bAffTrait = outlined; }
};

// A face in the plane z = 0 seen from the view point (0, 0, 10), with its normal pointing
// away from the viewer (towards -Z), tilted towards +X by the given amount.
struct Face
{
  PointArray A{0, 0, 0};
  PointArray B{0, 0, -1};
};

Face TiltedFace(double x, double z)
{
  return {{0, 0, 0}, {x, 0, z}};
}

class CelluleProjection : public testing::Test
{
protected:
  CelluleProjection()
  {
    r.SetProj(0, 0, 0, 0, 0, 10, 1.0);
    r.XEcran = 100;
    r.YEcran = 100;
    r.MakeProj();
    g.SetForeColor({10, 20, 30}); // the caller's colour
    g.Clear();
  }

  void DrawSquare(bool outline = true, const Face& face = {})
  {
    cell.DrawSurf(g, r, face.A, face.B, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 5}, outline);
  }

  Crout3D r;
  RecordingDrawContext g;
  FaceCell cell;
};

TEST_F(CelluleProjection, ShadeIsTheCosineTowardsTheViewPointWhenNegative)
{
  struct Case
  {
    const char* what;
    Face face;
    double expected;
  };
  const Case cases[] = {
      {"facing away", {}, -1},
      {"at 120 degrees", TiltedFace(std::sqrt(3.0), -1), -0.5},
      {"facing the viewer", TiltedFace(0, 1), 0},
      {"edge on", TiltedFace(1, 0), 0},
      {"no normal", TiltedFace(0, 0), 0},
      {"face at the view point", {{0, 0, 10}, {0, 0, 9}}, 0},
      {"NaN normal", TiltedFace(std::numeric_limits<double>::quiet_NaN(), -1), 0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(cell.AffSurf(r, c.face.A, c.face.B), c.expected, 1e-12) << c.what;

  // The normal is turned by the view rotation before it is compared: a half turn about
  // Y makes the face look at the viewer.
  r.SetProj(0, 180, 0, 0, 0, 10, 1.0);
  r.MakeProj();
  EXPECT_EQ(cell.AffSurf(r, Face{}.A, Face{}.B), 0);

  r.SetProj(0, 0, 0, 0, 0, 10, 1.0);
  r.MakeProj();
  r.AffSurf = false;
  EXPECT_EQ(cell.AffSurf(r, Face{}.A, Face{}.B), 0);
}

TEST_F(CelluleProjection, GreyLevelFollowsTheShadeWithinTheColourRange)
{
  struct Case
  {
    double shade;
    bool degrade;
    int grey;
  };
  const Case cases[] = {
      {-1, true, 255},
      {-0.5, true, 191},
      {-1e-9, true, 128},
      {-0.5, false, 255}, // white without shading
      {-3, true, 255},
      {2, true, 0},
      {std::numeric_limits<double>::quiet_NaN(), true, 128},
      {-std::numeric_limits<double>::infinity(), true, 255},
  };
  DrawPath path;
  path.MoveTo(1, 2);
  path.LineTo(3, 4);
  for (const Case& c : cases) {
    g.Clear();
    r.AffDegrad = c.degrade;
    cell.DrawPoly2D(g, r, c.shade, 2, path);
    const std::string grey = std::to_string(c.grey);
    const std::vector<std::string> expected = {"SetForeColor(" + grey + ", " + grey + ", " + grey + ")",
                                               "FillPath(1,2 3,4)", "SetForeColor(10, 20, 30)",
                                               "StrokePath(1,2 3,4)"};
    EXPECT_EQ(g.Calls(), expected) << c.shade;
    EXPECT_EQ(g.ForeColor(), (DrawColor{10, 20, 30}));
  }
}

TEST_F(CelluleProjection, FlagsSwitchFillAndOutline)
{
  struct Case
  {
    bool fill, lines, cellOutlined, outlineArgument;
    bool filled, stroked;
  };
  const Case cases[] = {
      {true, true, true, true, true, true},    {true, false, true, true, true, false},
      {true, true, false, true, true, false},  {true, true, true, false, true, false},
      {false, true, true, true, false, false}, // no fill: the face is not drawn at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fill << c.lines << c.cellOutlined << c.outlineArgument);
    r.AffSurf = c.fill;
    r.AffLignes = c.lines;
    cell.bAffTrait = c.cellOutlined;
    g.Clear();
    DrawSquare(c.outlineArgument);
    EXPECT_EQ(g.CallsStartingWith("FillPath").size(), c.filled ? 1u : 0u);
    EXPECT_EQ(g.CallsStartingWith("StrokePath").size(), c.stroked ? 1u : 0u);

    // An outline already projected is stroked without a fill when faces are not filled.
    g.Clear();
    cell.DrawPoly2D(g, r, -1, 0, DrawPath{});
    EXPECT_EQ(g.CallsStartingWith("FillPath").size(), c.fill ? 1u : 0u);
    EXPECT_EQ(g.CallsStartingWith("StrokePath").size(), c.lines && c.cellOutlined ? 1u : 0u);
  }
}

TEST_F(CelluleProjection, SurfaceProjectsItsFourCornersInOrder)
{
  DrawSquare();
  const std::vector<std::string> expected = {
      "SetForeColor(255, 255, 255)", "FillPath(100,100 101,100 101,99 100,98)", "SetForeColor(10, 20, 30)",
      "StrokePath(100,100 101,100 101,99 100,98)"};
  EXPECT_EQ(g.Calls(), expected);

  g.Clear();
  DrawSquare(true, TiltedFace(0, 1)); // facing the viewer: nothing, outline included
  EXPECT_TRUE(g.Calls().empty());
}

TEST_F(CelluleProjection, PolygonTakesItsVerticesFromElementOneOn)
{
  const std::vector<double> triangle = {99, 0, 0, 0, 1, 0, 0, 1, 1, 5};
  cell.DrawPoly3D(g, r, Face{}.A, Face{}.B, 3, triangle);
  const std::vector<std::string> expected = {"SetForeColor(255, 255, 255)",
                                             "FillPath(100,100 101,100 102,98)", "SetForeColor(10, 20, 30)",
                                             "StrokePath(100,100 101,100 102,98)"};
  EXPECT_EQ(g.Calls(), expected);

  g.Clear();
  cell.DrawPoly3D(g, r, Face{}.A, Face{}.B, 0, std::vector<double>{});
  EXPECT_EQ(g.CallsStartingWith("FillPath"), std::vector<std::string>{"FillPath()"});
  EXPECT_EQ(g.CallsStartingWith("StrokePath"), std::vector<std::string>{"StrokePath()"});

  // Counts the list does not hold are refused; so is a face turned to the viewer.
  for (std::int64_t n : {4L, -1L, std::numeric_limits<std::int64_t>::max()}) {
    g.Clear();
    cell.DrawPoly3D(g, r, Face{}.A, Face{}.B, n, triangle);
    EXPECT_TRUE(g.Calls().empty()) << n;
  }
  g.Clear();
  cell.DrawPoly3D(g, r, Face{}.A, Face{}.B, 1, std::vector<double>{});
  cell.DrawPoly3D(g, r, TiltedFace(0, 1).A, TiltedFace(0, 1).B, 3, triangle);
  EXPECT_TRUE(g.Calls().empty());
}

// The polygon asks the cell itself for the shade and the 2-D drawing.
class CustomShadeCell : public FaceCell
{
public:
  double AffSurf(const Crout3D&, const PointArray&, const PointArray&) override { return -0.5; }
  void DrawPoly2D(DrawContext& g, const Crout3D&, double shade, std::int64_t n, const DrawPath&) override
  {
    g.DrawText("poly", shade, static_cast<double>(n));
  }
};

TEST_F(CelluleProjection, FacesGoThroughTheCellsOwnOperations)
{
  CustomShadeCell custom;
  const Face towardsViewer = TiltedFace(0, 1);
  custom.DrawPoly3D(g, r, towardsViewer.A, towardsViewer.B, 1, std::vector<double>{0, 1, 1, 0});
  custom.DrawSurf(g, r, towardsViewer.A, towardsViewer.B, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, false);
  const std::vector<std::string> expected = {"DrawText(\"poly\", -0.5, 1)", "SetForeColor(191, 191, 191)",
                                             "FillPath(100,100 101,100 101,99 100,99)",
                                             "SetForeColor(10, 20, 30)"};
  EXPECT_EQ(g.Calls(), expected);
}

TEST_F(CelluleProjection, DistanceFromTheCentreToTheViewPoint)
{
  r.SetProj(90, 90, 90, 1, 2, 13, 1.0); // the cell's values are not turned
  struct Case
  {
    std::int32_t count;
    std::vector<double> values;
    double expected;
  };
  const Case cases[] = {
      {3, {1, 2, 3}, 10}, {9, {4, 6, 13, 7, 7, 7, 7, 7, 7, 0}, 5},
      {0, {1, 2}, 0},                     // a text cell
      {1, {7, 0}, 0},                     // a number cell holds one value
      {2, {7, 8, 9}, 0},  {3, {7, 8}, 0}, // a count the values do not back
  };
  for (const Case& c : cases) {
    cell.NbVal = c.count;
    cell.ValNum = c.values;
    EXPECT_DOUBLE_EQ(cell.DistCDG(r), c.expected) << c.count;
  }
}

} // namespace
