/*
 * Defines the twelve program-wide window-frame values, each starting at its kind's default.
 * PrefsFile reaches them through a table of their addresses, in the same order as WindowFrames, to
 * read them all or replace them all.
 */
#include "prefs/WindowFramePrefs.h"

std::int64_t PrefFenetreLeft = WindowFrameDefaults::FenetreLeft;
std::int64_t PrefFenetreTop = WindowFrameDefaults::FenetreTop;
std::int64_t PrefFenetreHeight = WindowFrameDefaults::FenetreHeight;
std::int64_t PrefFenetreWidth = WindowFrameDefaults::FenetreWidth;
std::int64_t PrefGraph3DLeft = WindowFrameDefaults::Graph3DLeft;
std::int64_t PrefGraph3DTop = WindowFrameDefaults::Graph3DTop;
std::int64_t PrefGraph3DHeight = WindowFrameDefaults::Graph3DHeight;
std::int64_t PrefGraph3DWidth = WindowFrameDefaults::Graph3DWidth;
std::int64_t PrefCaractLeft = WindowFrameDefaults::CaractLeft;
std::int64_t PrefCaractTop = WindowFrameDefaults::CaractTop;
std::int64_t PrefCaractHeight = WindowFrameDefaults::CaractHeight;
std::int64_t PrefCaractWidth = WindowFrameDefaults::CaractWidth;
