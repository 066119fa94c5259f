/*
 * A segment cell with six parameters, the two ends' coordinates. Its bounds, reach and 3-D drawing
 * all use these ends directly, and its sheet icon is a thick diagonal.
 */
#include "shapes/CCelLigne.h"

#include <algorithm>

#include "platform/CurrentGL.h"
#include "shapes/ShapeBounds.h"
#include "shapes/ShapeDefaults.h"
#include "shapes/ShapeIcon.h"
#include "texts/Module1Texts.h"

namespace {
// Default texts and labels of the parameters.
constexpr ShapeDefaults::Parameter kParameters[] = {
    {"0", Module1::Comment05}, {"0", Module1::Comment06}, {"0", Module1::Comment07},
    {"0", Module1::Comment08}, {"0", Module1::Comment09}, {"0", Module1::Comment10},
};

// Two diagonals one pixel apart: a line two pixels thick.
constexpr ShapeIcon::Segment kIcon[] = {{2, 18, 18, 3}, {2, 17, 18, 2}};
} // namespace

CCelLigne::CCelLigne()
{
  ShapeDefaults::Apply(*this, TypeCellule::Ligne, kParameters, false);
}

ParameterLabels CCelLigne::Commentaire() const
{
  static const std::vector<std::string> labels = ShapeDefaults::Labels(kParameters);
  return labels;
}

void CCelLigne::Draw(DrawContext& g, std::int64_t x1, std::int64_t y1, std::int64_t, std::int64_t)
{
  ShapeIcon::DrawLinesAndError(g, x1, y1, kIcon, bError);
}

void CCelLigne::ScanMinMax(ValeursMinMax& bounds)
{
  // Widening by both ends is enough: every point of a segment lies within the box of its ends.
  ShapeBounds::WidenByPoint(bounds, GetValNum(0), GetValNum(1), GetValNum(2));
  ShapeBounds::WidenByPoint(bounds, GetValNum(3), GetValNum(4), GetValNum(5));
}

double CCelLigne::Reach() const
{
  // Each end is taken as a point with no radius, so the segment reaches no farther than its
  // farther end.
  return std::max(ShapeBounds::ReachAbout(GetValNum(0), GetValNum(1), GetValNum(2), 0),
                  ShapeBounds::ReachAbout(GetValNum(3), GetValNum(4), GetValNum(5), 0));
}

void CCelLigne::Draw3D(std::int64_t, std::int64_t)
{
  GLLayer& gl = GL();
  gl.glBegin(glc::LINES);
  // The colour is set inside glBegin, before both vertices, so the whole segment is black whatever
  // the display options.
  gl.glColor4d(0, 0, 0, 1);
  // The ends go to GL as floats, so coordinates beyond float precision are rounded.
  gl.glVertex3f(static_cast<float>(GetValNum(0)), static_cast<float>(GetValNum(1)),
                static_cast<float>(GetValNum(2)));
  gl.glVertex3f(static_cast<float>(GetValNum(3)), static_cast<float>(GetValNum(4)),
                static_cast<float>(GetValNum(5)));
  gl.glEnd();
}
