#include "shapes/CCelPt.h"

#include "platform/CurrentGL.h"
#include "platform/DrawContext.h"
#include "shapes/ShapeBounds.h"
#include "shapes/ShapeDefaults.h"
#include "shapes/ShapeIcon.h"
#include "texts/Module1Texts.h"

namespace {
// Default texts and labels of the parameters.
constexpr ShapeDefaults::Parameter kParameters[] = {
    {"0", Module1::Comment01},
    {"0", Module1::Comment02},
    {"0", Module1::Comment03},
    {"3", Module1::Comment04},
};

// A cross with a disc on its crossing point.
constexpr ShapeIcon::Segment kCross[] = {{10, 2, 10, 18}, {2, 10, 18, 10}};
} // namespace

CCelPt::CCelPt()
{
  ShapeDefaults::Apply(*this, TypeCellule::Point, kParameters, false);
}

ParameterLabels CCelPt::Commentaire() const
{
  static const std::vector<std::string> labels = ShapeDefaults::Labels(kParameters);
  return labels;
}

void CCelPt::Draw(DrawContext& g, std::int64_t x1, std::int64_t y1, std::int64_t, std::int64_t)
{
  ShapeIcon::DrawSegments(g, x1, y1, kCross);
  g.FillOval(static_cast<double>(x1) + 5, static_cast<double>(y1) + 5, 10, 10);
  ShapeIcon::DrawErrorWord(g, x1, y1, bError);
}

void CCelPt::ScanMinMax(ValeursMinMax& bounds)
{
  ShapeBounds::WidenByPoint(bounds, GetValNum(0), GetValNum(1), GetValNum(2));
}

double CCelPt::Reach() const
{
  return ShapeBounds::ReachAbout(GetValNum(0), GetValNum(1), GetValNum(2), 0);
}

void CCelPt::Draw3D(std::int64_t, std::int64_t)
{
  GLLayer& gl = GL();
  gl.glPointSize(static_cast<float>(GetValNum(3)));
  gl.glEnable(glc::POINT_SMOOTH);
  gl.glBegin(glc::POINTS);
  gl.glColor4d(0, 0, 0, 1);
  gl.glVertex3f(static_cast<float>(GetValNum(0)), static_cast<float>(GetValNum(1)),
                static_cast<float>(GetValNum(2)));
  gl.glEnd();
}
