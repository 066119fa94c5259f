#include "sheet/GridMarks.h"

GridMarks::GridMarks(std::int64_t rows, std::int64_t columns, std::int64_t cells) : columns_(columns)
{
  // At most a byte of marks for each cell.
  constexpr std::int64_t kSlotsPerCell = 8;
  if (rows <= 0 || columns <= 0 || rows > kSlotsPerCell * cells / columns) return;
  bits_.assign(static_cast<std::size_t>((rows * columns + 63) / 64), 0);
}
