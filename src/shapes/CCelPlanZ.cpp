#include "shapes/CCelPlanZ.h"

#include "shapes/ShapeIcon.h"

namespace {
// A rectangle facing the viewer, with an arrow down and to the left along its normal.
constexpr ShapeIcon::Segment kIcon[] = {
    {2, 2, 2, 14},  {2, 14, 18, 14}, {18, 14, 18, 2}, {18, 2, 2, 2},
    {10, 8, 2, 18}, {2, 18, 7, 16},  {2, 18, 4, 13},
};
} // namespace

CCelPlanZ::CCelPlanZ() : CCelPlan(TypeCellule::PlanZ) {}

void CCelPlanZ::Draw(DrawContext& g, std::int64_t x1, std::int64_t y1, std::int64_t, std::int64_t)
{
  ShapeIcon::DrawLinesAndError(g, x1, y1, kIcon, bError);
}

void CCelPlanZ::Draw3D(std::int64_t AffContour, std::int64_t AffSurface)
{
  const double x = Length() / 2;
  const double y = Width() / 2;
  const CCelPlan::Corners corners{{{-x, y, 0}, {-x, -y, 0}, {x, -y, 0}, {x, y, 0}}};
  // The outline lies in the face's own plane.
  const Layout layout{{0, 0, 1}, false, false, corners, corners};
  DrawRectangle(AffContour, AffSurface, layout);
}
