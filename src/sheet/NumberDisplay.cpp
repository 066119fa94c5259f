#include "sheet/NumberDisplay.h"

#include <charconv>
#include <cmath>

namespace {
std::string& StoredSeparator()
{
  static std::string separator = ".";
  return separator;
}
} // namespace

std::string FormatCellNumber(double value, std::string_view decimalSeparator)
{
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";

  // The largest double has 309 integer digits; three decimals and the point fit too.
  char buffer[400];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed, 3);
  std::string_view digits(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t point = digits.find('.');
  std::string_view integerPart = digits.substr(0, point);
  const std::string_view decimals = digits.substr(point + 1);
  if (integerPart == "0") integerPart = {};

  std::string text;
  text.reserve(integerPart.size() + decimalSeparator.size() + decimals.size() + 1);
  if (value < 0) text += '-';
  text += integerPart;
  text += decimalSeparator;
  text += decimals;
  return text;
}

const std::string& UserDecimalSeparator()
{
  return StoredSeparator();
}

void SetUserDecimalSeparator(std::string separator)
{
  StoredSeparator() = std::move(separator);
}
