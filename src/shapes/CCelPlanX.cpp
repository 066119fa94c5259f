#include "shapes/CCelPlanX.h"

#include "shapes/ShapeIcon.h"

namespace {
// An upright rectangle seen at a slant, with an arrow to the right along its normal.
constexpr ShapeIcon::Segment kIcon[] = {
    {2, 6, 2, 18},   {2, 18, 10, 14}, {10, 14, 10, 2},  {10, 2, 2, 6},
    {6, 10, 17, 10}, {17, 10, 12, 8}, {17, 10, 12, 12},
};
} // namespace

CCelPlanX::CCelPlanX() : CCelPlan(TypeCellule::PlanX) {}

void CCelPlanX::Draw(DrawContext& g, std::int64_t x1, std::int64_t y1, std::int64_t, std::int64_t)
{
  ShapeIcon::DrawLinesAndError(g, x1, y1, kIcon, bError);
}

void CCelPlanX::Draw3D(std::int64_t AffContour, std::int64_t AffSurface)
{
  const double y = Width() / 2;
  const double z = Length() / 2;
  const double front = kOutlineLift; // the outline stands off the face on its normal side
  const Layout layout{{1, 0, 0},
                      true,
                      true,
                      {{{0, y, z}, {0, -y, z}, {0, -y, -z}, {0, y, -z}}},
                      {{{front, y, z}, {front, -y, z}, {front, -y, -z}, {front, y, -z}}}};
  DrawRectangle(AffContour, AffSurface, layout);
}
