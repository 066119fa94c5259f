#include "platform/DrawContext.h"
#include "sheet/CTableau.h"
#include "sheet/SheetAxis.h"

namespace {

double D(std::int64_t v)
{
  return static_cast<double>(v);
}

// A grid line at the far edge of every column (or row) that falls strictly inside the
// control; drawLine(position) draws one.
template <class DrawOne> void DrawGridLines(const SheetAxis& axis, std::int64_t extent, DrawOne drawLine)
{
  const std::int64_t last = axis.LastVisible(extent);
  for (std::int64_t i = axis.FirstVisible(); i <= last; ++i) {
    const std::int64_t edge = i * axis.size - axis.offset;
    if (0 < edge && edge < extent) drawLine(edge);
  }
}

} // namespace

void CTableau::Event_Paint(DrawContext& g) const
{
  const std::int64_t w = Width;
  const std::int64_t h = Height;
  g.DrawLine(0, 0, D(w - 1), 0);
  g.DrawLine(D(w - 1), 0, D(w - 1), D(h - 1));
  g.DrawLine(D(w - 1), D(h - 1), 0, D(h - 1));
  g.DrawLine(0, D(h - 1), 0, 0);

  const SheetAxis columns(LargColonnes, Xpos, NbColonnes);
  const SheetAxis rows(HautRangees, Ypos, NbRangees);
  DrawGridLines(columns, w, [&](std::int64_t x) { g.DrawLine(D(x), 0, D(x), D(h - 1)); });
  DrawGridLines(rows, h, [&](std::int64_t y) { g.DrawLine(0, D(y), D(w - 1), D(y)); });

  // The current cell's frame, wherever it lies, even beyond the sheet or out of view.
  if (xCell >= 1 && yCell >= 1) {
    g.SetPenSize(3);
    g.DrawRect(columns.Start(xCell), rows.Start(yCell), D(columns.size), D(rows.size));
  }
  g.SetPenSize(1);

  const std::int64_t firstColumn = columns.FirstVisible();
  const std::int64_t lastColumn = columns.LastVisible(w);
  const std::int64_t lastRow = rows.LastVisible(h);
  for (std::int64_t row = rows.FirstVisible(); row <= lastRow; ++row) {
    const std::int64_t y1 = (row - 1) * rows.size - rows.offset;
    const std::int64_t y2 = y1 + rows.size;
    if (!(y2 > 0 && y1 < h)) continue;
    for (std::int64_t column = firstColumn; column <= lastColumn; ++column) {
      const std::int64_t x1 = (column - 1) * columns.size - columns.offset;
      const std::int64_t x2 = x1 + columns.size;
      if (!(x2 > 0 && x1 < w)) continue;
      if (const std::shared_ptr<CCellule>& cell = Data.At(row, column)) cell->Draw(g, x1, y1, x2, y2);
    }
  }
}
