/*
 * Shared drawing help for the two header strips: a frame, the span of cells worth visiting along
 * an axis, and each cell's label.
 */
#include "sheetwindow/HeaderStrip.h"

#include <algorithm>
#include <cmath>

#include "platform/DrawContext.h"
#include "sheet/SheetAxis.h"

namespace HeaderStrip {

void DrawFrame(DrawContext& g, double width, double height)
{
  g.DrawLine(0, 0, width - 1, 0);
  g.DrawLine(width - 1, 0, width - 1, height - 1);
  g.DrawLine(width - 1, height - 1, 0, height - 1);
  g.DrawLine(0, height - 1, 0, 0);
}

Cells VisibleCells(std::int64_t count, std::int64_t size, std::int64_t offset, double extent)
{
  if (count < 1 || size < 1 || !(extent > 0)) return {};
  const SheetAxis axis(size, offset, count);
  // The extent is clamped before ceil and the cast, so a huge extent still converts into a valid
  // 64-bit offset; a NaN extent was already refused.
  const double clamped = std::min(extent, static_cast<double>(SheetAxis::kMaxOffset));
  return {axis.FirstVisible(), axis.LastVisible(static_cast<std::int64_t>(std::ceil(clamped)))};
}

// Example: 28 gives 'B' from (27 % 26), then n = 27 / 26 = 1 gives 'A', so "AB"; 0 or below gives
// an empty label.
std::string ColumnLabel(std::int64_t column)
{
  std::string label;
  // Bijective base 26: each letter stands for 1 to 26.
  for (std::int64_t n = column; n > 0; n = (n - 1) / 26)
    label.insert(label.begin(), static_cast<char>('A' + (n - 1) % 26));
  return label;
}

std::string RowLabel(std::int64_t row)
{
  return std::to_string(row);
}

} // namespace HeaderStrip
