#pragma once

#include <cmath>
#include <cstdint>

// Converts a double to an integer by truncation toward zero, clamped to [lo, hi]; NaN gives
// ifNaN. The conversion of NaN, an infinity or a value out of range is undefined, so such
// values never reach the cast.
inline std::int64_t TruncateToInteger(double value, std::int64_t lo, std::int64_t hi, std::int64_t ifNaN)
{
  if (std::isnan(value)) return ifNaN;
  if (value <= static_cast<double>(lo)) return lo;
  if (value >= static_cast<double>(hi)) return hi;
  return static_cast<std::int64_t>(value);
}
