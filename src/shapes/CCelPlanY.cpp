#include "shapes/CCelPlanY.h"

#include "shapes/ShapeIcon.h"

namespace {
// A rectangle lying flat, with an arrow upward along its normal.
constexpr ShapeIcon::Segment kIcon[] = {
    {2, 18, 14, 18}, {14, 18, 18, 8}, {18, 8, 6, 8},  {6, 8, 2, 18},
    {10, 14, 10, 1}, {10, 1, 8, 6},   {10, 1, 12, 6},
};
} // namespace

CCelPlanY::CCelPlanY() : CCelPlan(TypeCellule::PlanY) {}

void CCelPlanY::Draw(DrawContext& g, std::int64_t x1, std::int64_t y1, std::int64_t, std::int64_t)
{
  ShapeIcon::DrawLinesAndError(g, x1, y1, kIcon, bError);
}

void CCelPlanY::Draw3D(std::int64_t AffContour, std::int64_t AffSurface)
{
  const double x = Length() / 2;
  const double z = Width() / 2;
  const double front = kOutlineLift; // the outline stands off the face on its normal side
  const Layout layout{{0, 1, 0},
                      true,
                      false,
                      {{{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}}},
                      {{{-x, front, -z}, {-x, front, z}, {x, front, z}, {x, front, -z}}}};
  DrawRectangle(AffContour, AffSurface, layout);
}
