/*
 * Shared code for rectangle cells: centre, turns, then two dimensions. The constructor takes the
 * type code, so one class serves several cell types. Bounds and reach come from Length and Width,
 * and DrawRectangle draws from a Layout's corners, normal and options.
 */
#include "shapes/CCelPlan.h"

#include "math3d/Transfo3D.h"
#include "platform/CurrentGL.h"
#include "shapes/ShapeBounds.h"
#include "shapes/ShapeDefaults.h"
#include "shapes/ShapePlacement.h"
#include "texts/Module1Texts.h"

namespace {
// Default texts and labels: centre, orientation, then dimensions.
constexpr ShapeDefaults::Parameter kParameters[] = {
    {"0", Module1::Comment01},  {"0", Module1::Comment02}, {"0", Module1::Comment03},
    {"0", Module1::Comment11},  {"0", Module1::comment12}, {"0", Module1::Comment13},
    {"10", Module1::Comment14}, {"5", Module1::Comment15},
};
} // namespace

CCelPlan::CCelPlan(std::int32_t typeCode)
{
  ShapeDefaults::Apply(*this, typeCode, kParameters, true);
}

ParameterLabels CCelPlan::Commentaire() const
{
  static const std::vector<std::string> labels = ShapeDefaults::Labels(kParameters);
  return labels;
}

void CCelPlan::ScanMinMax(ValeursMinMax& bounds)
{
  const double l = Length();
  const double w = Width();
  // Half the larger dimension; for example, length 10 and width 5 give 5.
  const double h = w > l ? w / 2 : l / 2;
  ShapeBounds::WidenByCube(bounds, GetValNum(0), GetValNum(1), GetValNum(2), h);
}

double CCelPlan::Reach() const
{
  // The half-dimensions together with kOutlineLift give the radius about the centre within which
  // the drawing turns.
  const double radius = ShapeBounds::Length(Length() / 2, Width() / 2, kOutlineLift);
  return ShapeBounds::ReachAbout(GetValNum(0), GetValNum(1), GetValNum(2), radius);
}

void CCelPlan::DrawRectangle(std::int64_t AffContour, std::int64_t AffSurface, const Layout& layout)
{
  using namespace ShapePlacement;
  // The shape is placed before the early return, so placement happens even when neither option
  // draws.
  PlaceShape(*this);
  if (AffSurface != 1 && AffContour != 1) return;
  GLLayer& gl = GL();
  const Cpt3d n = SceneNormal(layout.normal.xx, layout.normal.yy, layout.normal.zz);
  Cpt3d p;
  if (AffSurface == 1) {
    BeginFace(gl, glc::QUADS, *this);
    SendNormal(gl, n);
    // Each local corner is carried into the scene before it is sent; faceInDoubles picks double or
    // float vertices for the face only.
    for (const Cpt3d& local : layout.face) {
      Transfo3D::TransformPoint(p, local.xx, local.yy, local.zz);
      if (layout.faceInDoubles) {
        gl.glVertex3d(p.xx, p.yy, p.zz);
      } else {
        SendVertexF(gl, p);
      }
    }
    gl.glEnd();
  }
  if (AffContour == 1) {
    BeginOutline(gl, glc::LINE_LOOP, 0);
    // The outline gets the face's normal only when the layout asks for it.
    if (layout.outlineNormal) SendNormal(gl, n);
    for (const Cpt3d& local : layout.outline) {
      Transfo3D::TransformPoint(p, local.xx, local.yy, local.zz);
      SendVertexF(gl, p);
    }
    gl.glEnd();
  }
}
