#include "sheet/CellTextLayout.h"

#include <algorithm>
#include <cmath>

namespace CellTextLayout {

double Baseline(std::int64_t y1, std::int64_t y2)
{
  return static_cast<double>(y1) + 0.75 * (static_cast<double>(y2) - static_cast<double>(y1));
}

double LeftX(std::int64_t x1)
{
  return static_cast<double>(x1) + 3.0;
}

double RightAlignedX(std::int64_t x2, double textWidth)
{
  // Whole pixels, truncated; a width that is not a sane number counts as 0.
  const double width = std::isfinite(textWidth) ? std::trunc(std::clamp(textWidth, -1e15, 1e15)) : 0.0;
  return static_cast<double>(x2) - width - 3.0;
}

} // namespace CellTextLayout
