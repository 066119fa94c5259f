#include "sheet/CellGrid.h"

#include <algorithm>

const std::shared_ptr<CCellule> CellGrid::kNoCell;

void CellGrid::Reset(std::int64_t rows, std::int64_t columns)
{
  rows_.clear();
  rows_.shrink_to_fit();
  rows_.resize(static_cast<std::size_t>(std::clamp<std::int64_t>(rows, 0, kMaxRows)));
  columns_ = std::clamp<std::int64_t>(columns, 0, kMaxColumns);
  count_ = 0;
}

bool CellGrid::Store(std::int64_t row, std::int64_t column, std::shared_ptr<CCellule> cell)
{
  if (!Contains(row, column)) return false;
  std::vector<std::shared_ptr<CCellule>>& cells = rows_[static_cast<std::size_t>(row - 1)];
  if (cells.empty()) {
    if (!cell) return true;
    cells.resize(static_cast<std::size_t>(columns_));
  }
  std::shared_ptr<CCellule>& slot = cells[static_cast<std::size_t>(column - 1)];
  count_ += (cell != nullptr) - (slot != nullptr);
  slot = std::move(cell);
  return true;
}
