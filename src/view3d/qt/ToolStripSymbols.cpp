#include "view3d/qt/ToolStripSymbols.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTransform>
#include <cmath>

namespace {

using Symbol = ToolStripSymbols::Symbol;

const QColor kInk(32, 32, 40);
constexpr double kCentre = ToolStripSymbols::kSide / 2.0;

QPen InkPen(double width)
{
  return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// An arrow pointing right, turned by the given degrees about the centre (clockwise on the
// screen). Its shaft and head sit on whole pixels, which keeps them crisp at one pixel a point.
void PaintPan(QPainter& painter, double degrees)
{
  QPainterPath arrow;
  arrow.moveTo(2, 6);
  arrow.lineTo(8, 6);
  arrow.lineTo(8, 3);
  arrow.lineTo(14, 8);
  arrow.lineTo(8, 13);
  arrow.lineTo(8, 10);
  arrow.lineTo(2, 10);
  arrow.closeSubpath();
  painter.save();
  painter.translate(kCentre, kCentre);
  painter.rotate(degrees);
  painter.translate(-kCentre, -kCentre);
  painter.fillPath(arrow, kInk);
  painter.restore();
}

// A ring about the vertical axis seen a little from above, its front at the bottom, with an
// arrow at its front. Turning positively about Y carries the front to the right.
void PaintRing(QPainter& painter, const QTransform& layout)
{
  const QRectF ring(2.5, 8, 11, 5);
  constexpr double kPi = 3.14159265358979323846;
  // Qt counts arc angles counter-clockwise from three o'clock: the arc starts at the back
  // right and ends at the front, a little right of the middle.
  constexpr double kStart = 30;
  constexpr double kSweep = 270;
  QPainterPath arc;
  arc.arcMoveTo(ring, kStart);
  arc.arcTo(ring, kStart, kSweep);

  const double end = (kStart + kSweep) * kPi / 180;
  const double rx = ring.width() / 2;
  const double ry = ring.height() / 2;
  const QPointF at(ring.center().x() + rx * std::cos(end), ring.center().y() - ry * std::sin(end));
  QPointF along(-rx * std::sin(end), -ry * std::cos(end));
  along /= std::hypot(along.x(), along.y());
  const QPointF across(-along.y(), along.x());
  QPainterPath head;
  head.moveTo(at + 3.2 * along);
  head.lineTo(at + 2 * across - 0.5 * along);
  head.lineTo(at - 2 * across - 0.5 * along);
  head.closeSubpath();

  painter.strokePath(layout.map(arc), InkPen(1.5));
  painter.fillPath(layout.map(head), kInk);
}

// A small letter X or Y naming the axis, drawn with lines.
void PaintAxisLetter(QPainter& painter, bool aboutX)
{
  painter.setPen(InkPen(1.5));
  if (aboutX) {
    // Beside the upright ring, on the left.
    painter.drawLine(QPointF(1.75, 5.75), QPointF(5.25, 10.25));
    painter.drawLine(QPointF(1.75, 10.25), QPointF(5.25, 5.75));
  } else {
    // Above the flat ring.
    painter.drawLine(QPointF(6.25, 1.75), QPointF(8, 3.75));
    painter.drawLine(QPointF(9.75, 1.75), QPointF(8, 3.75));
    painter.drawLine(QPointF(8, 3.75), QPointF(8, 5.75));
  }
}

// The turns: the ring mirrored for the negative direction, and laid on its side (x and y
// swapped) for the X axis, where its front is at the right and a positive turn carries it down.
void PaintTurn(QPainter& painter, bool aboutX, bool positive)
{
  QTransform layout;
  if (!positive) layout = QTransform(-1, 0, 0, 1, ToolStripSymbols::kSide, 0);
  if (aboutX) layout = layout * QTransform(0, 1, 1, 0, 0, 0);
  PaintRing(painter, layout);
  PaintAxisLetter(painter, aboutX);
}

// A magnifier: the lens at the top left, the handle down to the right, + or - in the lens.
void PaintZoom(QPainter& painter, bool in)
{
  painter.setPen(InkPen(1.5));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QPointF(7, 7), 5, 5);
  painter.setPen(InkPen(3));
  painter.drawLine(QPointF(11, 11), QPointF(13.25, 13.25));
  // The sign's strokes are two pixels thick along whole pixels.
  painter.fillRect(QRectF(4, 6, 6, 2), kInk);
  if (in) painter.fillRect(QRectF(6, 4, 2, 6), kInk);
}

QPixmap Picture(Symbol symbol, int pixelsPerPoint)
{
  QPixmap picture(ToolStripSymbols::kSide * pixelsPerPoint, ToolStripSymbols::kSide * pixelsPerPoint);
  picture.setDevicePixelRatio(pixelsPerPoint);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  ToolStripSymbols::Paint(painter, symbol);
  return picture;
}

} // namespace

QIcon ToolStripSymbols::Icon(Symbol symbol)
{
  QIcon icon;
  for (const int pixelsPerPoint : {1, 2})
    icon.addPixmap(Picture(symbol, pixelsPerPoint));
  return icon;
}

void ToolStripSymbols::Paint(QPainter& painter, Symbol symbol)
{
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  switch (symbol) {
  case Symbol::PanLeft:
    PaintPan(painter, 180);
    break;
  case Symbol::PanRight:
    PaintPan(painter, 0);
    break;
  case Symbol::PanUp:
    PaintPan(painter, 270);
    break;
  case Symbol::PanDown:
    PaintPan(painter, 90);
    break;
  case Symbol::TurnXMinus:
    PaintTurn(painter, true, false);
    break;
  case Symbol::TurnXPlus:
    PaintTurn(painter, true, true);
    break;
  case Symbol::TurnYMinus:
    PaintTurn(painter, false, false);
    break;
  case Symbol::TurnYPlus:
    PaintTurn(painter, false, true);
    break;
  case Symbol::ZoomIn:
    PaintZoom(painter, true);
    break;
  case Symbol::ZoomOut:
    PaintZoom(painter, false);
    break;
  }
  painter.restore();
}
