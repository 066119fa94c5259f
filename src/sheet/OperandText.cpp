#include "sheet/OperandText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>

#include "sheet/Module1.h"

namespace {

// A checked number text: digits, at most one leading sign and one comma. Read without
// the C locale; a text without digits is 0. The text is used up (its comma rewritten).
double ReadCommaDecimal(std::string& text)
{
  std::size_t first = 0;
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    first = 1;
  }
  bool anyDigit = false;
  for (std::size_t i = first; i < text.size(); ++i) {
    if (text[i] == ',') {
      text[i] = '.';
    } else {
      anyDigit = true;
    }
  }
  if (!anyDigit) return negative ? -0.0 : 0.0;
  double value = 0;
  const char* begin = text.data() + first;
  const auto result = std::from_chars(begin, text.data() + text.size(), value, std::chars_format::fixed);
  if (result.ec == std::errc::result_out_of_range) {
    // Too many digits before the separator for a Double, or a value too small for one.
    const std::string_view digits(begin, text.size() - first);
    const bool large = digits.substr(0, digits.find('.')).find_first_not_of('0') != std::string_view::npos;
    value = large ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return negative ? -value : value;
}

// Column letters and row digits grow by a factor at each character; past this bound a
// reference lies outside any sheet, and the arithmetic stays far from overflow.
constexpr std::int64_t kReferenceCap = std::int64_t{1} << 50;

std::int64_t Accumulate(std::int64_t value, std::int64_t base, std::int64_t digit)
{
  return value > (kReferenceCap - digit) / base ? kReferenceCap : value * base + digit;
}

} // namespace

namespace OperandText {

bool ReadNumber(std::string_view s, std::string& scratch, double& value)
{
  scratch.assign(s);
  if (!Module1::NormaliseNombre(scratch)) {
    value = 0;
    return false;
  }
  value = ReadCommaDecimal(scratch);
  return true;
}

bool ReadReference(std::string_view s, std::int64_t& row, std::int64_t& column)
{
  // Column letters (A is 1, Z 26, AA 27), then at least one digit and nothing after them.
  // Past the end there is no letter and no digit.
  auto letter = [&](std::size_t pos) { return pos < s.size() && Module1::EstLettre(s.substr(pos, 1)); };
  std::size_t pos = 0;
  column = 0;
  for (; letter(pos); ++pos) {
    const char upper = s[pos] >= 'a' ? static_cast<char>(s[pos] - 'a' + 'A') : s[pos];
    column = Accumulate(column, 26, upper - 64);
  }
  row = 0;
  do {
    if (pos >= s.size() || s[pos] < '0' || s[pos] > '9') return false;
    row = Accumulate(row, 10, s[pos++] - '0');
  } while (pos < s.size());
  return true;
}

// The angle is reduced in degrees, where the reduction is exact, and the angles whose sine
// is rational (multiples of 30) give it exactly.
double SinDegrees(double degrees)
{
  if (!std::isfinite(degrees)) return std::numeric_limits<double>::quiet_NaN();
  double sign = 1.0;
  if (degrees < 0) {
    degrees = -degrees;
    sign = -1.0;
  }
  double a = std::fmod(degrees, 360.0); // exact, and so are the steps below
  if (a >= 180.0) {
    a -= 180.0;
    sign = -sign;
  }
  if (a > 90.0) a = 180.0 - a;
  if (a == 0.0) return 0.0;
  if (a == 30.0) return sign * 0.5;
  if (a == 90.0) return sign;
  constexpr double kRadians = std::numbers::pi / 180.0;
  return sign * (a <= 45.0 ? std::sin(a * kRadians) : std::cos((90.0 - a) * kRadians));
}

} // namespace OperandText
