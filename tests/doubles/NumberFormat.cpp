#include "doubles/NumberFormat.h"

#include <charconv>
#include <cmath>

namespace {

// Plain decimals for everyday magnitudes ("1000000", "0.001"); exponents only for the
// very large and very small, where the plain form would run long ("1e+21", "1e-07").
template <typename Number> std::string Format(Number value)
{
  char buffer[128];
  const Number magnitude = std::fabs(value);
  const bool plain = magnitude == 0 || (magnitude >= Number(1e-4) && magnitude < Number(1e16));
  auto result = plain ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
                      : std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

} // namespace

std::string FormatNumber(double value)
{
  return Format(value);
}

std::string FormatFloat(float value)
{
  return Format(value);
}
