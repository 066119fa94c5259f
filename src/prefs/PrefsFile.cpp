#include "prefs/PrefsFile.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "prefs/WindowFramePrefs.h"

namespace PrefsFile {

namespace {

constexpr std::int64_t kMarkerBelow = -100;

bool IsBlank(char c)
{
  return c == ' ' || c == '\t';
}

std::vector<std::string_view> Lines(std::string_view text)
{
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// Truncated toward zero without an undefined conversion: NaN is 0, the rest is clamped.
std::int64_t Truncated(double value)
{
  if (std::isnan(value)) return 0;
  constexpr double kTwoTo63 = 9223372036854775808.0;
  if (value >= kTwoTo63) return std::numeric_limits<std::int64_t>::max();
  if (value <= -kTwoTo63) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(std::trunc(value));
}

std::int64_t* const kCurrent[] = {&PrefFenetreLeft, &PrefFenetreTop,    &PrefFenetreHeight, &PrefFenetreWidth,
                                  &PrefGraph3DLeft, &PrefGraph3DTop,    &PrefGraph3DHeight, &PrefGraph3DWidth,
                                  &PrefCaractLeft,  &PrefCaractTop,     &PrefCaractHeight,  &PrefCaractWidth};

} // namespace

std::int64_t LineValue(std::string_view line)
{
  while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
  bool negative = false;
  if (!line.empty() && (line.front() == '+' || line.front() == '-')) {
    negative = line.front() == '-';
    line.remove_prefix(1);
  }
  // No second sign: "--5" and "+-5" hold no number.
  if (!line.empty() && (line.front() == '+' || line.front() == '-')) return 0;
  double value = 0;
  // Never the C locale: "20.9" is 20.9 under every language; what follows the number is ignored.
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
  if (error == std::errc::invalid_argument) return 0;
  if (error == std::errc::result_out_of_range) {
    // Beyond a double: a negative exponent is a value next to 0, any other is clamped.
    const std::string_view number(line.data(), static_cast<std::size_t>(end - line.data()));
    const std::size_t exponent = number.find_first_of("eE");
    const bool tiny = exponent != std::string_view::npos && exponent + 1 < number.size() && number[exponent + 1] == '-';
    if (tiny) return 0;
    value = std::numeric_limits<double>::infinity();
  }
  return Truncated(negative ? -value : value);
}

WindowFrames Read(std::string_view text)
{
  const std::vector<std::string_view> lines = Lines(text);
  std::size_t next = 0;
  auto nextValue = [&] { return next < lines.size() ? LineValue(lines[next++]) : 0; };
  WindowFrames values{};
  values[0] = nextValue();
  if (values[0] < kMarkerBelow) values[0] = nextValue();
  for (std::size_t i = 1; i < values.size(); ++i) values[i] = nextValue();
  const WindowFrames defaults = Defaults();
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (values[i] == 0) values[i] = defaults[i];
  }
  return values;
}

std::string Write(const WindowFrames& values)
{
  std::string text = std::to_string(kMarker) + '\n';
  for (std::int64_t value : values) text += std::to_string(value) + '\n';
  return text;
}

WindowFrames Defaults()
{
  using namespace WindowFrameDefaults;
  return {FenetreLeft, FenetreTop, FenetreHeight, FenetreWidth, Graph3DLeft, Graph3DTop,
          Graph3DHeight, Graph3DWidth, CaractLeft, CaractTop, CaractHeight, CaractWidth};
}

WindowFrames Current()
{
  WindowFrames values{};
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = *kCurrent[i];
  return values;
}

void SetCurrent(const WindowFrames& values)
{
  for (std::size_t i = 0; i < values.size(); ++i) *kCurrent[i] = values[i];
}

} // namespace PrefsFile
