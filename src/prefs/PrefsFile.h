#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The preferences file: the marker "-200", then the twelve window-frame values, one decimal
// integer per line, in the order of WindowFrames (sheet window, 3-D view, palette; each
// left, top, height, width).
namespace PrefsFile {

inline constexpr const char* kFileName = "Cubenor prefs";
inline constexpr std::int64_t kMarker = -200;

using WindowFrames = std::array<std::int64_t, 12>;

// A line's value: its number truncated toward zero (20.9 gives 20, -0.5 gives 0). A line
// that holds no finite number within 64 bits (none at all, NaN, an infinity, 1e19) gives 0,
// which Read replaces by the default.
std::int64_t LineValue(std::string_view line);

// The twelve values of a file's text. A first line below -100 is the marker and the values
// start on the next line; otherwise they start on the first. Lines end in a line feed, a
// carriage return or both; missing lines and values of 0 give their defaults.
WindowFrames Read(std::string_view text);

// The file's text: the marker and the twelve values, each line ending in a line feed.
std::string Write(const WindowFrames& values);

WindowFrames Defaults();
// The program-wide values (WindowFramePrefs.h), and setting them.
WindowFrames Current();
void SetCurrent(const WindowFrames& values);

} // namespace PrefsFile
