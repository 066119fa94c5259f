#include "math3d/ValeursMinMax.h"

#include <algorithm>
#include <limits>

namespace {

// Also false for NaN and for an empty axis (min above max).
bool IsDrawableAxis(double min, double max)
{
  return -ValeursMinMax::kDrawingRange <= min && min <= max && max <= ValeursMinMax::kDrawingRange;
}

} // namespace

ValeursMinMax ValeursMinMax::Nothing()
{
  constexpr double inf = std::numeric_limits<double>::infinity();
  return ValeursMinMax{inf, -inf, inf, -inf, inf, -inf};
}

bool ValeursMinMax::IsDrawable() const
{
  return IsDrawableAxis(xMin, xMax) && IsDrawableAxis(yMin, yMax) && IsDrawableAxis(zMin, zMax);
}

void ValeursMinMax::TakeIn(const ValeursMinMax& other)
{
  xMin = std::min(xMin, other.xMin);
  xMax = std::max(xMax, other.xMax);
  yMin = std::min(yMin, other.yMin);
  yMax = std::max(yMax, other.yMax);
  zMin = std::min(zMin, other.zMin);
  zMax = std::max(zMax, other.zMax);
}
