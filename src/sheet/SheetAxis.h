#pragma once

#include <cstdint>

// Column and row positions in pixels for the hit test and the painting. Sizes and
// offsets are brought within bounds first: a width or height below 1 counts as 1 (the
// hit test never divides by less), and no position arithmetic can overflow.
struct SheetAxis
{
  static constexpr std::int64_t kMaxSize = std::int64_t{1} << 31;
  static constexpr std::int64_t kMaxOffset = std::int64_t{1} << 52;

  SheetAxis(std::int64_t size, std::int64_t offset, std::int64_t count);

  std::int64_t size;   // one column width or row height, at least 1
  std::int64_t offset; // scroll offset
  std::int64_t count;  // number of columns or rows

  // The column (or row) under control pixel p, from 1, not limited to the sheet.
  std::int64_t IndexAt(std::int64_t p) const;
  // Control position of the leading edge of column i (from 1), as a Double so that any
  // index, also far beyond the sheet, gives a position.
  double Start(std::int64_t i) const;
  // The columns whose square can show in a control `extent` pixels long, a superset
  // kept within [1, count]; first > last when there is none.
  std::int64_t FirstVisible() const;
  std::int64_t LastVisible(std::int64_t extent) const;
};
