#pragma once

#include <cstdint>
#include <vector>

// One mark per slot of a grid, rows and columns from 1: the whole-sheet calculation marks
// the cells it settles ahead of its sweep, so that the sweep passes them without reading
// them again. A grid whose slots far outnumber its cells keeps no marks (a sparse sheet of
// a million rows would take more for them than for its cells): then no slot is marked.
class GridMarks
{
public:
  GridMarks(std::int64_t rows, std::int64_t columns, std::int64_t cells);

  void Mark(std::int64_t row, std::int64_t column)
  {
    if (bits_.empty()) return;
    const std::uint64_t slot = Slot(row, column);
    bits_[slot / 64] |= std::uint64_t{1} << (slot % 64);
  }
  bool Marked(std::int64_t row, std::int64_t column) const
  {
    if (bits_.empty()) return false;
    const std::uint64_t slot = Slot(row, column);
    return (bits_[slot / 64] >> (slot % 64)) & 1;
  }

private:
  std::uint64_t Slot(std::int64_t row, std::int64_t column) const
  {
    return static_cast<std::uint64_t>((row - 1) * columns_ + (column - 1));
  }

  std::int64_t columns_;
  std::vector<std::uint64_t> bits_;
};
