#pragma once

#include <QRect>
#include <QSize>
#include <cstdint>

// Saved frames come from a file written on another screen, or by hand: a window must open
// where the user can reach it.
namespace VisibleFrame {

// A saved frame value as the toolkit takes it: within a quarter of int's range, so that a
// position plus a size, or a size plus margins, cannot overflow.
int Coordinate(std::int64_t value);

// The frame moved (not resized) so that it lies inside visible, or at its left or top edge
// where it is wider or taller than visible. A frame already inside stays as it is.
QRect PulledInside(const QRect& frame, const QRect& visible);

// The frame's size first kept between minimum and maximum and limited to what area can
// show (the minimum wins over a smaller area), then the frame pulled inside area, so its
// top-left corner, where the title bar starts, is always within it. An empty area limits
// nothing but the size's bounds.
QRect FittedInside(const QRect& frame, const QSize& minimum, const QSize& maximum, const QRect& area);

} // namespace VisibleFrame
