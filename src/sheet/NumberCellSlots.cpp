#include "sheet/NumberCellSlots.h"

NumberCellSlots::NumberCellSlots(std::int64_t rows, std::int64_t columns, std::int64_t cells)
{
  if (rows <= 0 || columns <= 0 || cells <= 0 || rows > kMaxSlots / columns ||
      rows * columns > kSlotsPerCell * cells)
    return;
  rows_ = static_cast<std::uint64_t>(rows);
  columns_ = static_cast<std::uint64_t>(columns);
}

void NumberCellSlots::Make()
{
  slots_ = std::make_unique<CCellule*[]>(rows_ * columns_);
}
