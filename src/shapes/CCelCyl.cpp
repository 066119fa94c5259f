#include "shapes/CCelCyl.h"

#include <cmath>
#include <vector>

#include "math3d/Transfo3D.h"
#include "math3d/TruncateToInteger.h"
#include "platform/CurrentGL.h"
#include "platform/DrawContext.h"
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
    {"10", Module1::Comment19}, {"5", Module1::Comment20}, {"12", Module1::Comment21},
};

// The bottom curve and the two sides, under the top ellipse.
constexpr ShapeIcon::Segment kIconLines[] = {
    {3, 15, 6, 18}, {6, 18, 12, 18}, {12, 18, 15, 15}, {3, 5, 3, 15}, {15, 5, 15, 15},
};

constexpr std::int32_t kParameterCount = 9;
// The facet count's place among the parameters, and the count a document reads back.
constexpr std::size_t kFacetCountIndex = 8;
constexpr double kFacetCountRead = 12.0;

// Scene points of the top and bottom rings, kept from one draw to the next so that a
// sheet of cylinders does not allocate at every frame. Only the UI thread draws.
std::vector<Cpt3d> topRing;
std::vector<Cpt3d> bottomRing;

void ComputeRings(std::int64_t n, double length, double radius)
{
  const std::size_t count = static_cast<std::size_t>(n);
  if (topRing.size() < count) {
    topRing.resize(count);
    bottomRing.resize(count);
  }
  for (std::size_t i = 0; i < count; ++i) {
    // The full turn is 6.28232 rather than 2 pi, as cylinders were always drawn: the
    // closing facet is a little wider than the others.
    const double a = 6.28232 * static_cast<double>(i) / static_cast<double>(n);
    const double x = radius * std::cos(a);
    const double z = radius * std::sin(a);
    Transfo3D::TransformPoint(topRing[i], x, length / 2, z);
    Transfo3D::TransformPoint(bottomRing[i], x, (-length) / 2, z);
  }
}

void SendSurface(GLLayer& gl, const CCellule& cell, std::size_t count)
{
  using namespace ShapePlacement;
  const Cpt3d up = SceneNormal(0, 1, 0);
  BeginFace(gl, glc::POLYGON, cell);
  SendNormal(gl, up);
  for (std::size_t i = count; i-- > 0;)
    SendVertexF(gl, topRing[i]);
  gl.glEnd();

  const Cpt3d down = SceneNormal(0, -1, 0);
  BeginFace(gl, glc::POLYGON, cell);
  SendNormal(gl, down);
  for (std::size_t i = 0; i < count; ++i)
    SendVertexF(gl, bottomRing[i]);
  gl.glEnd();

  // The side: pair 0, then pairs N - 1 down to 0, each quad closing at the pair before.
  BeginFace(gl, glc::QUAD_STRIP, cell);
  SendVertexF(gl, topRing[0]);
  SendVertexF(gl, bottomRing[0]);
  std::size_t previous = 0;
  for (std::size_t i = count; i-- > 0;) {
    SendVertexF(gl, topRing[i]);
    Cpt3d n;
    Transfo3D::FaceNormal(n, topRing[previous], topRing[i], bottomRing[previous]);
    Transfo3D::Normalise(n);
    // FaceNormal of these points looks toward the axis; the lit side must face out.
    SendNormal(gl, Cpt3d{-n.xx, -n.yy, -n.zz});
    SendVertexF(gl, bottomRing[i]);
    previous = i;
  }
  gl.glEnd();
}

void SendRim(GLLayer& gl, const std::vector<Cpt3d>& ring, std::size_t count)
{
  ShapePlacement::BeginOutline(gl, glc::LINE_STRIP, 1);
  for (std::size_t i = 0; i < count; ++i)
    ShapePlacement::SendVertexF(gl, ring[i]);
  ShapePlacement::SendVertexF(gl, ring[0]);
  gl.glEnd();
}

} // namespace

CCelCyl::CCelCyl()
{
  ShapeDefaults::Apply(*this, TypeCellule::Cylindre, kParameters, true);
}

ParameterLabels CCelCyl::Commentaire() const
{
  static const std::vector<std::string> labels = ShapeDefaults::Labels(kParameters);
  return labels;
}

void CCelCyl::Draw(DrawContext& g, std::int64_t x1, std::int64_t y1, std::int64_t, std::int64_t)
{
  g.DrawOval(static_cast<double>(x1) + 3, static_cast<double>(y1) + 2, 13, 6);
  ShapeIcon::DrawLinesAndError(g, x1, y1, kIconLines, bError);
}

void CCelCyl::ScanMinMax(ValeursMinMax& bounds)
{
  const double length = std::fabs(GetValNum(6));
  const double radius = std::fabs(GetValNum(7));
  const double e = radius > length / 2 ? radius : length / 2;
  ShapeBounds::WidenByCube(bounds, GetValNum(0), GetValNum(1), GetValNum(2), e);
}

double CCelCyl::Reach() const
{
  const double rim = ShapeBounds::Length(GetValNum(7), GetValNum(6) / 2, 0);
  return ShapeBounds::ReachAbout(GetValNum(0), GetValNum(1), GetValNum(2), rim);
}

void CCelCyl::Draw3D(std::int64_t AffContour, std::int64_t AffSurface)
{
  const std::int64_t n = TruncateToInteger(GetValNum(kFacetCountIndex), 0, kMaxFacets, 0);
  ShapePlacement::PlaceShape(*this);
  if (n < 1 || (AffSurface != 1 && AffContour != 1)) return;
  // A negative length would swap the caps and turn the side inside out, a negative radius
  // would move the closing facet: either describes the cylinder of its positive size.
  ComputeRings(n, std::fabs(GetValNum(6)), std::fabs(GetValNum(7)));
  GLLayer& gl = GL();
  const std::size_t count = static_cast<std::size_t>(n);
  if (AffSurface == 1) SendSurface(gl, *this, count);
  if (AffContour == 1) {
    SendRim(gl, topRing, count);
    SendRim(gl, bottomRing, count);
  }
}

bool CCelCyl::Read(DocumentReader& in)
{
  if (!CCellule::Read(in)) return false;
  NbVal = kParameterCount;
  Text[kFacetCountIndex] = "12";
  ValNum[kFacetCountIndex] = kFacetCountRead;
  return true;
}
