#pragma once

#include <cstdint>

// The arithmetic of scrolling a sheet: the bars' ranges and the wheel's steps. Offsets are
// pixels, 0 or more. A document's geometry is untrusted, so every result stays within what
// a scroll bar (an int) can hold.
namespace SheetScrolling {

inline constexpr int kLineStep = 10;

struct BarRange
{
  int maximum = 0; // the content's extent less the control's, never below 0
  int page = 0;    // the control's extent
  int line = kLineStep;
  bool operator==(const BarRange&) const = default;
};

// The range of the bar along an axis of count cells of size pixels, shown in a control
// controlExtent pixels long.
BarRange Range(std::int64_t count, std::int64_t size, std::int64_t controlExtent);

// The offset after steps wheel steps of stepSize pixels each (positive towards higher
// columns or rows), kept within 0 and maximum (0 when maximum is below 0; never past what
// a scroll bar holds).
std::int64_t WheelOffset(std::int64_t offset, std::int64_t steps, std::int64_t stepSize,
                         std::int64_t maximum);

} // namespace SheetScrolling
