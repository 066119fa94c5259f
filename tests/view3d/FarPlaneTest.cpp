// Far scenes of turned shapes, drawn by the real shape cells through the pipeline simulator:
// the far plane must hold every vertex, whichever way the shapes and the view are turned.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "SimulatedView.h"
#include "shapes/CCelCube.h"
#include "shapes/CCelCyl.h"
#include "shapes/CCelPlanX.h"
#include "shapes/CCelPlanY.h"
#include "shapes/CCelPlanZ.h"
#include "sheet/CTableau.h"

namespace {

template <class Cell> std::shared_ptr<CCellule> New()
{
  return std::make_shared<Cell>();
}

// The shapes of the sweep, in the size s it gives them.
struct ShapeKind
{
  const char* name;
  std::shared_ptr<CCellule> (*make)();
  std::vector<double> sizes; // in units of s
  std::vector<double> rest;  // values after the sizes
};

const ShapeKind kCube{"cube", New<CCelCube>, {1, 1, 1}, {}};
const ShapeKind kShapes[] = {
    kCube,
    {"box of negative sizes", New<CCelCube>, {-1, 1, -1}, {}},
    {"rectangle normal to X", New<CCelPlanX>, {1, 1}, {}},
    {"rectangle normal to Y", New<CCelPlanY>, {1, 1}, {}},
    {"rectangle normal to Z", New<CCelPlanZ>, {1, 1}, {}},
    {"cylinder", New<CCelCyl>, {1, 0.5}, {12}},
};

// A shape of the kind at position, turned, holding the values a calculation gave it.
std::shared_ptr<CCellule> Placed(const ShapeKind& kind, const std::array<double, 3>& position,
                                 const std::array<double, 3>& turn, double s)
{
  std::vector<double> values{position.begin(), position.end()};
  values.insert(values.end(), turn.begin(), turn.end());
  for (const double size : kind.sizes)
    values.push_back(size * s);
  values.insert(values.end(), kind.rest.begin(), kind.rest.end());
  std::shared_ptr<CCellule> cell = kind.make();
  for (std::size_t i = 0; i < values.size(); ++i)
    cell->SetValNum(values[i], static_cast<std::int64_t>(i));
  cell->bCalcul = true;
  return cell;
}

// The view as it opens, and turned by the user: by its buttons, and by a drag.
struct ViewTurn
{
  const char* name;
  void (*apply)(View3DCore& view);
};

const ViewTurn kViewTurns[] = {
    {"as it opens", [](View3DCore&) {}},
    {"square on, looking down -Z",
     [](View3DCore& view) {
       view.RotXmoins_Action();
       view.RotXmoins_Action();
     }},
    {"turned by the buttons",
     [](View3DCore& view) {
       for (int i = 0; i < 4; ++i)
         view.rotYplus_Action();
       for (int i = 0; i < 3; ++i)
         view.RotXmoins_Action();
     }},
    {"turned by a drag",
     [](View3DCore& view) {
       view.Surface_MouseDown(200, 150);
       view.Surface_MouseDrag(260, 80);
     }},
};

// How many vertices the render sent beyond the far plane, where OpenGL cuts them away.
std::size_t VerticesBeyondTheFarPlane(const GLSimulator& gl)
{
  std::size_t beyond = 0;
  for (const GLSimulator::Primitive& primitive : gl.Primitives()) {
    for (const GLSimulator::Vertex& v : primitive.vertices) {
      const double z = v.clip[2];
      const double w = v.clip[3];
      if (w > 0 && z > w) ++beyond;
    }
  }
  return beyond;
}

// Draws the shape alone in its sheet and names it when the far plane cuts some of it.
void ExpectWholeBeforeTheFarPlane(const std::string& name, const std::shared_ptr<CCellule>& shape,
                                  const ViewTurn& viewTurn, std::vector<std::string>& clipped)
{
  View3DCore view;
  view.oTableau = std::make_shared<CTableau>();
  view.oTableau->InitTableau(200, 50, 20, 80);
  view.oTableau->Data.Store(1, 1, shape);
  viewTurn.apply(view);
  const GLSimulator gl = SimulateView(view);
  ASSERT_TRUE(gl.Errors().empty()) << name << ": " << gl.Errors().front();
  ASSERT_FALSE(gl.Primitives().empty()) << name;
  const std::size_t beyond = VerticesBeyondTheFarPlane(gl);
  if (beyond != 0) {
    std::ostringstream line;
    line << name << ", view " << viewTurn.name << ": " << beyond << " vertices beyond the far plane";
    clipped.push_back(line.str());
  }
}

std::string Listed(const std::vector<std::string>& lines)
{
  std::string text;
  for (const std::string& line : lines)
    text += "\n  " + line;
  return text;
}

// A box a million units down the line of sight, half a million on each side, turned so that a
// space diagonal runs along the line of sight: its far corner lies half its diagonal behind its
// centre, beyond the corner of the bounds the camera is fitted to.
TEST(FarPlane, HoldsTheWholeTurnedBoxFarDownTheLineOfSight)
{
  std::vector<std::string> clipped;
  for (const ViewTurn& viewTurn : kViewTurns) {
    ExpectWholeBeforeTheFarPlane("box at (0, 0, -1e6), sizes 5e5, turned (35.26, 0, 45)",
                                 Placed(kCube, {0, 0, -1e6}, {35.26, 0, 45}, 5e5), viewTurn, clipped);
  }
  EXPECT_TRUE(clipped.empty()) << Listed(clipped);
}

// Boxes, rectangles of each normal and cylinders on each half-axis, from a million to a
// billion units away, sized from 5% to half their distance, under turns that swing their
// corners and rims out of the cube of their largest size.
TEST(FarPlane, HoldsEveryTurnedShapeOfAFarSweep)
{
  const std::array<double, 3> axes[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  const double distances[] = {1e6, 1e7, 1e8, 1e9};
  const double sizes[] = {0.05, 0.1, 0.25, 0.5};
  // A cube's space diagonal along Z; the diagonal of the rectangle normal to X, then Y, then
  // Z, and a cylinder's rim, along Z; and a turn about all three axes.
  const std::array<double, 3> turns[] = {{35.26, 0, 45}, {45, 0, 0}, {0, 45, 0}, {0, 90, 45}, {30, 60, 20}};
  std::vector<std::string> clipped;
  std::size_t scenes = 0;
  for (const auto& axis : axes) {
    for (const double distance : distances) {
      for (const double size : sizes) {
        for (const auto& turn : turns) {
          const std::array<double, 3> position{axis[0] * distance, axis[1] * distance, axis[2] * distance};
          for (const ShapeKind& kind : kShapes) {
            for (const ViewTurn& viewTurn : kViewTurns) {
              std::ostringstream name;
              name << kind.name << " at (" << position[0] << ", " << position[1] << ", " << position[2]
                   << "), size " << size * distance << ", turned (" << turn[0] << ", " << turn[1] << ", "
                   << turn[2] << ")";
              ExpectWholeBeforeTheFarPlane(name.str(), Placed(kind, position, turn, size * distance),
                                           viewTurn, clipped);
              ++scenes;
            }
          }
        }
      }
    }
  }
  EXPECT_TRUE(clipped.empty()) << clipped.size() << " of " << scenes << " scenes cut:" << Listed(clipped);
}

} // namespace
