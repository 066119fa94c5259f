/*
 * Paints the column header strip: a frame, then a separator and a centred label for each visible
 * column, all moved left by Xpos. It reads NbColonnes, LargColonnes and Xpos at paint time, so
 * they must be set before a repaint; paintEvent wraps a QPainter so Event_Paint draws through
 * DrawContext.
 */
#include "sheetwindow/CTitreCol.h"

#include <QPainter>
#include <cmath>

#include "platform/DrawContext.h"
#include "platform/qt/QPainterDrawContext.h"
#include "sheetwindow/HeaderStrip.h"

CTitreCol::CTitreCol(QWidget* parent) : QWidget(parent)
{
  setObjectName("TitreCol");
  setFocusPolicy(Qt::NoFocus);
}

void CTitreCol::InitTitreCol(std::int64_t count, std::int64_t width)
{
  NbColonnes = count;
  LargColonnes = width;
  Xpos = 0;
}

std::string CTitreCol::TitreColPlus(const std::string& label)
{
  int carry = 1;
  std::string result;
  for (auto c = label.rbegin(); c != label.rend(); ++c) {
    const int v = static_cast<unsigned char>(*c) + carry;
    // Works from the last character with a carry of 1: a 'Z' that overflows becomes 'A' and passes
    // the carry on. "AZ" gives 'A' with carry, then 'B', so "BA"; a carry left over prepends 'A',
    // so "Z" gives "AA" and an empty label gives "A".
    if (v == 'Z' + 1) {
      result.insert(result.begin(), 'A');
    } else {
      result.insert(result.begin(), static_cast<char>(v));
      carry = 0;
    }
  }
  if (carry == 1) result.insert(result.begin(), 'A');
  return result;
}

void CTitreCol::Event_Paint(DrawContext& g, double width, double height) const
{
  HeaderStrip::DrawFrame(g, width, height);
  const HeaderStrip::Cells cells = HeaderStrip::VisibleCells(NbColonnes, LargColonnes, Xpos, width);
  const double size = static_cast<double>(LargColonnes);
  const double offset = static_cast<double>(Xpos);
  for (std::int64_t k = cells.first; k <= cells.last; ++k) {
    // Column k's right edge: with width 80 and Xpos 100, column 2 ends at x 60; x 0 is skipped so
    // no line lands on the frame's left edge.
    const double x = static_cast<double>(k) * size - offset;
    if (x > 0 && x < width) g.DrawLine(x, 0, x, height - 1);
  }
  const double textHeight = g.TextHeight();
  for (std::int64_t k = cells.first; k <= cells.last; ++k) {
    const double left = static_cast<double>(k - 1) * size;
    const double right = left + size;
    // Skips a label whose column shows less than two pixels of its width in the strip.
    if (!(left - offset < width && right - offset > 1)) continue;
    const std::string label = HeaderStrip::ColumnLabel(k);
    const double w = std::trunc(g.TextWidth(label));
    g.DrawText(label, (left + right) / 2 - w / 2 - offset, height / 2 + textHeight / 2);
  }
}

void CTitreCol::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setPen(Qt::black);
  QPainterDrawContext context(painter);
  Event_Paint(context, width(), height());
}
