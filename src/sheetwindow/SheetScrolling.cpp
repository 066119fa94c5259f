/*
 * Clamps count, size and offsets so that products fit in 64 bits and results fit in an int.
 */
#include "sheetwindow/SheetScrolling.h"

#include <algorithm>
#include <limits>

namespace SheetScrolling {

namespace {

constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();
// Bounds that keep every product and sum below within 64 bits.
constexpr std::int64_t kMaxFactor = std::int64_t{1} << 31;

// Negative content, such as a sheet smaller than its control, gives a maximum of 0.
int ToBarInt(std::int64_t value)
{
  return static_cast<int>(std::clamp<std::int64_t>(value, 0, kIntMax));
}

} // namespace

BarRange Range(std::int64_t count, std::int64_t size, std::int64_t controlExtent)
{
  const std::int64_t content =
      std::clamp<std::int64_t>(count, 0, kMaxFactor) * std::clamp<std::int64_t>(size, 0, kMaxFactor);
  const std::int64_t control = std::clamp<std::int64_t>(controlExtent, 0, kIntMax);
  return {ToBarInt(content - control), static_cast<int>(control), kLineStep};
}

std::int64_t WheelOffset(std::int64_t offset, std::int64_t steps, std::int64_t stepSize, std::int64_t maximum)
{
  if (maximum <= 0) return 0;
  const std::int64_t limit = std::min(maximum, kIntMax);
  const std::int64_t move =
      std::clamp(steps, -kMaxFactor, kMaxFactor) * std::clamp<std::int64_t>(stepSize, 0, kMaxFactor);
  const std::int64_t from = std::clamp<std::int64_t>(offset, 0, limit);
  // Example: offset 100, 3 steps of 10 gives 130, then it is clamped into 0..limit.
  return std::clamp<std::int64_t>(from + move, 0, limit);
}

} // namespace SheetScrolling
