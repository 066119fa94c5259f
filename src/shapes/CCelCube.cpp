#include "shapes/CCelCube.h"

#include <array>
#include <cmath>

#include "math3d/Transfo3D.h"
#include "platform/CurrentGL.h"
#include "shapes/ShapeBounds.h"
#include "shapes/ShapeDefaults.h"
#include "shapes/ShapeIcon.h"
#include "shapes/ShapePlacement.h"
#include "texts/Module1Texts.h"

namespace {
// Default texts and labels: centre, orientation, then dimensions.
constexpr ShapeDefaults::Parameter kParameters[] = {
    {"0", Module1::Comment01},  {"0", Module1::Comment02}, {"0", Module1::Comment03},
    {"0", Module1::Comment11},  {"0", Module1::comment12}, {"0", Module1::Comment13},
    {"10", Module1::Comment16}, {"7", Module1::Comment17}, {"4", Module1::Comment18},
};

// A box in oblique view: the front rectangle, the top face receding up and to the
// right, the right side.
constexpr std::array<ShapeIcon::Segment, 9> kIcon{{
    {2, 18, 14, 18},
    {14, 18, 14, 8},
    {14, 8, 2, 8},
    {2, 8, 2, 18},
    {2, 8, 6, 2},
    {6, 2, 18, 2},
    {18, 2, 14, 8},
    {18, 2, 18, 14},
    {18, 14, 14, 18},
}};

struct Face
{
  double nx, ny, nz;         // outward normal in the local frame
  std::array<int, 4> corner; // counter-clockwise seen from outside
};

constexpr std::array<Face, 6> kFaces{{
    {0, 0, 1, {0, 2, 3, 1}},
    {0, 0, -1, {4, 6, 7, 5}},
    {-1, 0, 0, {0, 4, 5, 2}},
    {1, 0, 0, {1, 3, 7, 6}},
    {0, -1, 0, {2, 5, 7, 3}},
    {0, 1, 0, {0, 1, 6, 4}},
}};

struct OutlinePart
{
  glc::Enum mode;
  std::array<int, 4> corner;
};

// The front and back loops, then the four edges that join them: each edge once.
constexpr std::array<OutlinePart, 4> kOutline{{
    {glc::LINE_LOOP, {0, 2, 3, 1}},
    {glc::LINE_LOOP, {4, 6, 7, 5}},
    {glc::LINES, {0, 4, 6, 1}},
    {glc::LINES, {7, 3, 5, 2}},
}};

// The box's length, width and thickness. A negative size describes the same box as its
// positive size: taken as it is, it would mirror the corners and turn every face inside out.
std::array<double, 3> Sizes(const CCellule& cell)
{
  return {std::fabs(cell.GetValNum(6)), std::fabs(cell.GetValNum(7)), std::fabs(cell.GetValNum(8))};
}

std::array<Cpt3d, 8> SceneCorners(const std::array<double, 3>& sizes)
{
  const auto [l, w, e] = sizes;
  const double x = l / 2;
  const double y = w / 2;
  const double z = e / 2;
  const double local[8][3] = {{-x, y, z},  {x, y, z},    {-x, -y, z}, {x, -y, z},
                              {-x, y, -z}, {-x, -y, -z}, {x, y, -z},  {x, -y, -z}};
  std::array<Cpt3d, 8> corners;
  for (int i = 0; i < 8; ++i)
    Transfo3D::TransformPoint(corners[i], local[i][0], local[i][1], local[i][2]);
  return corners;
}

} // namespace

CCelCube::CCelCube()
{
  ShapeDefaults::Apply(*this, TypeCellule::Cube, kParameters, true);
}

ParameterLabels CCelCube::Commentaire() const
{
  static const std::vector<std::string> labels = ShapeDefaults::Labels(kParameters);
  return labels;
}

void CCelCube::Draw(DrawContext& g, std::int64_t x1, std::int64_t y1, std::int64_t, std::int64_t)
{
  ShapeIcon::DrawLinesAndError(g, x1, y1, kIcon, bError);
}

void CCelCube::ScanMinMax(ValeursMinMax& bounds)
{
  const auto [l, w, e] = Sizes(*this);
  double h = w > l ? w / 2 : l / 2;
  if (e / 2 > h) h = e / 2;
  ShapeBounds::WidenByCube(bounds, GetValNum(0), GetValNum(1), GetValNum(2), h);
}

double CCelCube::Reach() const
{
  const auto [l, w, e] = Sizes(*this);
  return ShapeBounds::ReachAbout(GetValNum(0), GetValNum(1), GetValNum(2), ShapeBounds::Length(l, w, e) / 2);
}

void CCelCube::Draw3D(std::int64_t AffContour, std::int64_t AffSurface)
{
  using namespace ShapePlacement;
  PlaceShape(*this);
  if (AffSurface != 1 && AffContour != 1) return;
  GLLayer& gl = GL();
  const std::array<Cpt3d, 8> corners = SceneCorners(Sizes(*this));
  if (AffSurface == 1) {
    for (const Face& face : kFaces) {
      const Cpt3d n = SceneNormal(face.nx, face.ny, face.nz);
      BeginFace(gl, glc::QUADS, *this);
      SendNormal(gl, n);
      for (int k : face.corner)
        SendVertexF(gl, corners[k]);
      gl.glEnd();
    }
  }
  if (AffContour == 1) {
    for (const OutlinePart& part : kOutline) {
      BeginOutline(gl, part.mode, 0);
      for (int k : part.corner)
        SendVertexF(gl, corners[k]);
      gl.glEnd();
    }
  }
}
