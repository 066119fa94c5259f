#include "prefs/PrefsFile.h"

#include <charconv>
#include <cmath>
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

// Truncated toward zero without an undefined conversion: what is not a finite number
// within 64 bits (NaN, infinities, 1e19) holds no value and reads as 0, like an empty line.
std::int64_t Truncated(double value)
{
  constexpr double kTwoTo63 = 9223372036854775808.0;
  if (!std::isfinite(value) || value >= kTwoTo63 || value < -kTwoTo63) return 0;
  return static_cast<std::int64_t>(std::trunc(value));
}

std::int64_t* const kCurrent[] = {&PrefFenetreLeft, &PrefFenetreTop, &PrefFenetreHeight, &PrefFenetreWidth,
                                  &PrefGraph3DLeft, &PrefGraph3DTop, &PrefGraph3DHeight, &PrefGraph3DWidth,
                                  &PrefCaractLeft,  &PrefCaractTop,  &PrefCaractHeight,  &PrefCaractWidth};

} // namespace

std::int64_t LineValue(std::string_view line)
{
  while (!line.empty() && IsBlank(line.front()))
    line.remove_prefix(1);
  bool negative = false;
  if (!line.empty() && (line.front() == '+' || line.front() == '-')) {
    negative = line.front() == '-';
    line.remove_prefix(1);
  }
  // No second sign: "--5" and "+-5" hold no number.
  if (!line.empty() && (line.front() == '+' || line.front() == '-')) return 0;
  double value = 0;
  // Never the C locale: "20.9" is 20.9 under every language; what follows the number is ignored.
  // No number, or one beyond a double either way (next to 0, or too large to be a value).
  if (std::from_chars(line.data(), line.data() + line.size(), value).ec != std::errc()) return 0;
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
  for (std::size_t i = 1; i < values.size(); ++i)
    values[i] = nextValue();
  const WindowFrames defaults = Defaults();
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (values[i] == 0) values[i] = defaults[i];
  }
  return values;
}

std::string Write(const WindowFrames& values)
{
  std::string text = std::to_string(kMarker) + '\n';
  for (std::int64_t value : values)
    text += std::to_string(value) + '\n';
  return text;
}

WindowFrames Defaults()
{
  using namespace WindowFrameDefaults;
  return {FenetreLeft,   FenetreTop,   FenetreHeight, FenetreWidth, Graph3DLeft,  Graph3DTop,
          Graph3DHeight, Graph3DWidth, CaractLeft,    CaractTop,    CaractHeight, CaractWidth};
}

WindowFrames Current()
{
  WindowFrames values{};
  for (std::size_t i = 0; i < values.size(); ++i)
    values[i] = *kCurrent[i];
  return values;
}

void SetCurrent(const WindowFrames& values)
{
  for (std::size_t i = 0; i < values.size(); ++i)
    *kCurrent[i] = values[i];
}

} // namespace PrefsFile
