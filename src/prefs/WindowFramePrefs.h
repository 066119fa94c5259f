#pragma once

#include <cstdint>

// The saved frames of the three kinds of main window: the sheet window, the 3-D view
// window and the characteristics palette. Program-wide: every window of a kind opens at
// its kind's four values and stores its frame back into them when it closes, so the window
// of a kind closed last sets where the next one opens. Left and top place the window's
// outer frame, title bar included (in the document frame's area, or on the screen for the
// palette); width and height are the content size, in pixels.
//
// They hold their defaults until the preferences file is read, so a window opened before
// (or without) a preferences file still gets a usable frame.
namespace WindowFrameDefaults {
inline constexpr std::int64_t FenetreLeft = 20;
inline constexpr std::int64_t FenetreTop = 50;
inline constexpr std::int64_t FenetreHeight = 418;
inline constexpr std::int64_t FenetreWidth = 418;
inline constexpr std::int64_t Graph3DLeft = 80;
inline constexpr std::int64_t Graph3DTop = 50;
inline constexpr std::int64_t Graph3DHeight = 380;
inline constexpr std::int64_t Graph3DWidth = 459;
inline constexpr std::int64_t CaractLeft = 440;
inline constexpr std::int64_t CaractTop = 50;
inline constexpr std::int64_t CaractHeight = 418;
inline constexpr std::int64_t CaractWidth = 300;
} // namespace WindowFrameDefaults

extern std::int64_t PrefFenetreLeft;
extern std::int64_t PrefFenetreTop;
extern std::int64_t PrefFenetreHeight;
extern std::int64_t PrefFenetreWidth;
extern std::int64_t PrefGraph3DLeft;
extern std::int64_t PrefGraph3DTop;
extern std::int64_t PrefGraph3DHeight;
extern std::int64_t PrefGraph3DWidth;
extern std::int64_t PrefCaractLeft;
extern std::int64_t PrefCaractTop;
extern std::int64_t PrefCaractHeight;
extern std::int64_t PrefCaractWidth;
