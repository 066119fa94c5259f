#pragma once

#include <cstdint>
#include <memory>

class CCellule;

// The sheet's number cells by place, for the length of one calculation: reading a cell is a
// comparison per axis and one load, where the grid goes through its row first and the
// cell's type after. Made only for a grid that its cells mostly fill, and small enough to
// stay near the processor: the table takes 8 bytes a slot, which a long chain reading one
// cell each would pay for in filling it more than it gains.
class NumberCellSlots
{
public:
  static constexpr std::int64_t kSlotsPerCell = 2;
  static constexpr std::int64_t kMaxSlots = std::int64_t{1} << 17;

  // A table of rows x columns slots, all empty, when they are at most kSlotsPerCell for
  // each of cells and kMaxSlots in all; else none. It takes its room with its first cell.
  NumberCellSlots(std::int64_t rows, std::int64_t columns, std::int64_t cells);

  // Whether cells can be added.
  bool Wanted() const { return rows_ != 0; }
  // Whether it holds a cell, and gives the number cells.
  bool Made() const { return slots_ != nullptr; }
  // A number cell at (row, column), inside the table, which must be wanted.
  void Add(std::int64_t row, std::int64_t column, CCellule* cell)
  {
    if (!slots_) Make();
    slots_[Slot(row, column)] = cell;
  }
  // The number cell at (row, column), or none: another cell, an empty slot, outside. The
  // table must be made.
  CCellule* At(std::int64_t row, std::int64_t column) const
  {
    if (static_cast<std::uint64_t>(row - 1) >= rows_ || static_cast<std::uint64_t>(column - 1) >= columns_)
      return nullptr;
    return slots_[Slot(row, column)];
  }

private:
  void Make();
  std::uint64_t Slot(std::int64_t row, std::int64_t column) const
  {
    return static_cast<std::uint64_t>(row - 1) * columns_ + static_cast<std::uint64_t>(column - 1);
  }

  std::uint64_t rows_ = 0;
  std::uint64_t columns_ = 0;
  std::unique_ptr<CCellule*[]> slots_;
};
