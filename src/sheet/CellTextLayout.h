#pragma once

#include <cstdint>

// Where a cell writes its one line of text in its grid square: 3 pixels in from the
// left or right edge, on a baseline three quarters of the way down.
namespace CellTextLayout {

double Baseline(std::int64_t y1, std::int64_t y2);
double LeftX(std::int64_t x1);
// The text ends 3 pixels left of x2; its measured width counts in whole pixels.
double RightAlignedX(std::int64_t x2, double textWidth);

} // namespace CellTextLayout
