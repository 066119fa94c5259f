#pragma once

#include <QRect>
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

// A top-level window's frame pulled inside the available area of the screen that holds its
// centre, or of the primary screen when none does.
QRect PulledOntoScreen(const QRect& frame);

} // namespace VisibleFrame
