/*
 * Places each control from its 400 x 400 design rectangle and its edge locks. Each axis is worked
 * out on its own through Follow.
 */
#include "sheetwindow/SheetWindowLayout.h"

#include <algorithm>

namespace {

// Bit flags combined per control; kLeft and kRight drive the horizontal axis, kTop and kBottom the
// vertical one.
enum Lock { kLeft = 1, kTop = 2, kRight = 4, kBottom = 8 };

struct Placement
{
  SheetWindowLayout::Rect design;
  int locks;
};

// The controls as laid out at 400 x 400, in the order of SheetWindowLayout::Control.
constexpr Placement kPlacements[] = {
    {{40, 64, 345, 322}, kLeft | kTop | kRight | kBottom}, // Tableau
    {{40, 385, 347, 16}, kLeft | kRight | kBottom},        // ScrollBarHori
    {{385, 64, 16, 323}, kTop | kRight | kBottom},         // ScrollBarVert
    {{40, 44, 345, 20}, kLeft | kTop | kRight},            // TitreCol
    {{0, 64, 40, 322}, kLeft | kTop | kBottom},            // TitreRangees
    {{63, 12, 324, 21}, kLeft | kTop | kRight},            // Saisie
    {{40, 13, 20, 20}, kLeft | kTop},                      // Validation
};

// One axis: start and length for the window's extent, from the design's.
void Follow(int designStart, int designLength, int designExtent, int extent, bool lockStart, bool lockEnd,
            int& start, int& length)
{
  // Distance from the control's far edge to the design's far edge; it can be negative, as for
  // ScrollBarVert (385 + 16 = 401).
  const int endGap = designExtent - (designStart + designLength);
  if (lockStart && lockEnd) {
    start = designStart;
    // Example: Tableau at width 600 has an end gap of 400 - 385 = 15, so its length is 600 - 15 -
    // 40 = 545; the floor of 0 stops a narrow window from giving a negative length.
    length = std::max(0, extent - endGap - designStart);
  } else if (lockEnd) {
    // Only the far edge is locked: the control keeps its size and its gap to that edge.
    start = extent - endGap - designLength;
    length = designLength;
  } else {
    // With only the near edge locked, or none, the design position and size stay as they are.
    start = designStart;
    length = designLength;
  }
}

} // namespace

std::array<SheetWindowLayout::Rect, SheetWindowLayout::kControls> SheetWindowLayout::Place(int width,
                                                                                           int height)
{
  std::array<Rect, kControls> rects;
  for (int i = 0; i < kControls; ++i) {
    const Placement& p = kPlacements[i];
    Rect& r = rects[static_cast<std::size_t>(i)];
    Follow(p.design.left, p.design.width, kDesignWidth, width, p.locks & kLeft, p.locks & kRight, r.left,
           r.width);
    Follow(p.design.top, p.design.height, kDesignHeight, height, p.locks & kTop, p.locks & kBottom, r.top,
           r.height);
  }
  return rects;
}
