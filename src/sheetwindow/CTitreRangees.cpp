/*
 * Paints the row header strip: a frame, then a separator and a centred number for each visible
 * row, all moved up by Ypos. It reads NbRangees, HautRangees and Ypos at paint time, so they must
 * be set before a repaint.
 */
#include "sheetwindow/CTitreRangees.h"

#include <QPainter>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/DrawContext.h"
#include "platform/qt/QPainterDrawContext.h"
#include "sheetwindow/HeaderStrip.h"

CTitreRangees::CTitreRangees(QWidget* parent) : QWidget(parent)
{
  setObjectName("TitreRangees");
  setFocusPolicy(Qt::NoFocus);
}

void CTitreRangees::InitTitreRangees(std::int64_t count, std::int64_t height)
{
  NbRangees = count;
  HautRangees = height;
  Ypos = 0;
}

std::string CTitreRangees::TitreRangeePlus(const std::string& label)
{
  // Read without the C locale; a label that is no number counts as 0.
  std::int64_t value = 0;
  // On a parse failure from_chars leaves value untouched, so text with no leading digits stays 0;
  // "12x" reads as 12.
  std::from_chars(label.data(), label.data() + label.size(), value);
  // The largest int64 is passed on unchanged so the increment cannot overflow.
  return HeaderStrip::RowLabel(value < std::numeric_limits<std::int64_t>::max() ? value + 1 : value);
}

void CTitreRangees::Event_Paint(DrawContext& g, double width, double height) const
{
  HeaderStrip::DrawFrame(g, width, height);
  const HeaderStrip::Cells cells = HeaderStrip::VisibleCells(NbRangees, HautRangees, Ypos, height);
  const double size = static_cast<double>(HautRangees);
  const double offset = static_cast<double>(Ypos);
  for (std::int64_t k = cells.first; k <= cells.last; ++k) {
    // Row k's bottom edge, moved up by the vertical offset; y 0 is skipped so no line lands on the
    // frame's top edge.
    const double y = static_cast<double>(k) * size - offset;
    if (y > 0 && y < height) g.DrawLine(0, y, width - 1, y);
  }
  const double textHeight = g.TextHeight();
  for (std::int64_t k = cells.first; k <= cells.last; ++k) {
    const double top = static_cast<double>(k - 1) * size;
    const double bottom = top + size;
    if (!(top - offset < height && bottom - offset > 1)) continue;
    const std::string label = HeaderStrip::RowLabel(k);
    const double w = std::trunc(g.TextWidth(label));
    // Centred across the strip's width, which no scrolling moves; vertically at the middle of the
    // row, shifted by half the text height and by Ypos.
    g.DrawText(label, (width - w) / 2, textHeight / 2 + size / 2 + top - offset);
  }
}

void CTitreRangees::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setPen(Qt::black);
  QPainterDrawContext context(painter);
  Event_Paint(context, width(), height());
}
