// How far each shape reaches from the origin, which the 3-D view keeps its far plane beyond:
// no vertex it draws lies farther, however it is turned, and some turn comes close to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "ShapeTestSupport.h"
#include "shapes/CCelCube.h"
#include "shapes/CCelCyl.h"
#include "shapes/CCelLigne.h"
#include "shapes/CCelPlanX.h"
#include "shapes/CCelPlanY.h"
#include "shapes/CCelPlanZ.h"
#include "shapes/CCelPt.h"

namespace {

struct Case
{
  const char* name;
  std::shared_ptr<CCellule> cell; // unturned, away from the origin
  bool turns;                     // whether its values 3 to 5 turn it
};

std::vector<Case> Cases()
{
  return {
      {"box", ShapeWith<CCelCube>({3, -2, 5, 0, 0, 0, 10, 7, 4}), true},
      {"long thin box", ShapeWith<CCelCube>({3, -2, 5, 0, 0, 0, 40, 1, 2}), true},
      {"box of negative sizes", ShapeWith<CCelCube>({3, -2, 5, 0, 0, 0, -10, 7, -4}), true},
      {"rectangle normal to X", ShapeWith<CCelPlanX>({3, -2, 5, 0, 0, 0, 10, 5}), true},
      {"rectangle normal to Y, negative length", ShapeWith<CCelPlanY>({3, -2, 5, 0, 0, 0, -10, 5}), true},
      {"rectangle normal to Z, negative width", ShapeWith<CCelPlanZ>({3, -2, 5, 0, 0, 0, 4, -12}), true},
      {"cylinder", ShapeWith<CCelCyl>({3, -2, 5, 0, 0, 0, 10, 5, 12}), true},
      {"long cylinder of negative sizes", ShapeWith<CCelCyl>({3, -2, 5, 0, 0, 0, -30, -5, 12}), true},
      {"three-sided cylinder", ShapeWith<CCelCyl>({3, -2, 5, 0, 0, 0, 10, 5, 3}), true},
      {"point: its size is in pixels", ShapeWith<CCelPt>({3, -2, 5, 40}), false},
      {"line", ShapeWith<CCelLigne>({1, 2, 3, -4, 5, 0}), false},
  };
}

// The distance from the origin of the farthest vertex the shape draws.
double FarthestVertex(CCellule& cell)
{
  const GLSimulator gl = SimulatedDraw3D(cell);
  double farthest = 0;
  for (const GLSimulator::Primitive& primitive : gl.Primitives()) {
    for (const GLSimulator::Vertex& v : primitive.vertices)
      farthest = std::max(farthest, std::hypot(v.object.x, v.object.y, v.object.z));
  }
  return farthest;
}

} // namespace

TEST(ShapeReach, HoldsEveryVertexInEveryTurnAndNoMore)
{
  // Vertices go to OpenGL in single precision.
  constexpr double kRounding = 1e-6;
  std::mt19937 random(38);
  std::uniform_real_distribution<double> degrees(-180, 180);
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const double reach = c.cell->Reach();
    double closest = 0;
    for (int turn = 0; turn < (c.turns ? 300 : 1); ++turn) {
      if (c.turns) {
        for (std::int64_t axis = 3; axis <= 5; ++axis)
          c.cell->SetValNum(degrees(random), axis);
      }
      const double farthest = FarthestVertex(*c.cell);
      ASSERT_LE(farthest, reach * (1 + kRounding)) << "turned " << c.cell->GetValNum(3) << ", "
                                                   << c.cell->GetValNum(4) << ", " << c.cell->GetValNum(5);
      closest = std::max(closest, farthest);
    }
    EXPECT_GE(closest, reach * (c.turns ? 0.99 : 1 - kRounding));
  }
}
