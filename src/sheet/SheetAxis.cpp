#include "sheet/SheetAxis.h"

#include <algorithm>
#include <cmath>

SheetAxis::SheetAxis(std::int64_t size_, std::int64_t offset_, std::int64_t count_)
    : size(std::clamp<std::int64_t>(size_, 1, kMaxSize)),
      offset(std::clamp(offset_, -kMaxOffset, kMaxOffset)), count(std::max<std::int64_t>(count_, 0))
{
}

std::int64_t SheetAxis::IndexAt(std::int64_t p) const
{
  // Worked out in Double and truncated toward zero: a pixel left of column 1 gives 0 or
  // less, one past the last column gives a column beyond the sheet, both reported as they are.
  const double index =
      (static_cast<double>(p) + static_cast<double>(offset)) / static_cast<double>(size) + 1.0;
  constexpr double kLimit = 4.0e18;
  return static_cast<std::int64_t>(std::trunc(std::clamp(index, -kLimit, kLimit)));
}

double SheetAxis::Start(std::int64_t i) const
{
  return (static_cast<double>(i) - 1.0) * static_cast<double>(size) - static_cast<double>(offset);
}

std::int64_t SheetAxis::FirstVisible() const
{
  // Column i ends at i * size - offset, which must lie right of pixel 0.
  const std::int64_t first = offset >= 0 ? offset / size : -((-offset) / size);
  return std::max<std::int64_t>(first, 1);
}

std::int64_t SheetAxis::LastVisible(std::int64_t extent) const
{
  // Column i starts at (i - 1) * size - offset, which must lie left of pixel extent.
  const std::int64_t end = std::clamp(extent, -kMaxOffset, kMaxOffset) + offset;
  const std::int64_t last = end >= 0 ? end / size + 2 : -((-end) / size) + 2;
  return std::min(last, count);
}
