#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "sheet/CCellule.h"

// The sheet's grid of cells, rows and columns numbered from 1. Every access is checked:
// reading outside the grid gives no cell and storing outside it changes nothing, so a
// current cell beyond the last column or row is harmless. A row takes memory only once
// a cell is stored in it, so a large, sparse sheet stays small.
class CellGrid
{
public:
  // Bounds that keep the grid's own table of rows, and any row, a sane size.
  static constexpr std::int64_t kMaxRows = 1'000'000;
  static constexpr std::int64_t kMaxColumns = 100'000;

  // Empties the grid and gives it its size, each count brought within [0, its maximum].
  void Reset(std::int64_t rows, std::int64_t columns);

  std::int64_t Rows() const { return static_cast<std::int64_t>(rows_.size()); }
  std::int64_t Columns() const { return columns_; }
  // The cells stored.
  std::int64_t Count() const { return count_; }
  bool Contains(std::int64_t row, std::int64_t column) const
  {
    return row >= 1 && row <= Rows() && column >= 1 && column <= columns_;
  }

  // The cell at (row, column), or none: outside the grid or an empty slot.
  // Inline: the formula engine reads cells through it.
  const std::shared_ptr<CCellule>& At(std::int64_t row, std::int64_t column) const
  {
    if (!Contains(row, column)) return kNoCell;
    const std::vector<std::shared_ptr<CCellule>>& cells = rows_[static_cast<std::size_t>(row - 1)];
    if (cells.empty()) return kNoCell;
    return cells[static_cast<std::size_t>(column - 1)];
  }
  // Stores a cell (none empties the slot) and releases the one that was there.
  // Returns false, storing nothing, outside the grid.
  bool Store(std::int64_t row, std::int64_t column, std::shared_ptr<CCellule> cell);

  // Calls visit(row, column, cell) for every cell, row by row, left to right.
  template <class Visit> void ForEachCell(Visit&& visit) const
  {
    for (std::size_t r = 0; r < rows_.size(); ++r) {
      const std::vector<std::shared_ptr<CCellule>>& row = rows_[r];
      for (std::size_t c = 0; c < row.size(); ++c) {
        if (row[c]) visit(static_cast<std::int64_t>(r) + 1, static_cast<std::int64_t>(c) + 1, row[c]);
      }
    }
  }

private:
  static const std::shared_ptr<CCellule> kNoCell;
  // A row with no cell stored yet is an empty vector.
  std::vector<std::vector<std::shared_ptr<CCellule>>> rows_;
  std::int64_t columns_ = 0;
  std::int64_t count_ = 0;
};
