#include "platform/qt/QPainterDrawContext.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace {

QColor ToQColor(const DrawColor& c)
{
  return QColor(c.red, c.green, c.blue);
}

QPainterPath ToClosedPath(const DrawPath& path)
{
  QPainterPath result;
  const auto& points = path.Points();
  if (points.empty()) return result;
  result.moveTo(points.front().x, points.front().y);
  for (std::size_t i = 1; i < points.size(); ++i)
    result.lineTo(points[i].x, points[i].y);
  result.closeSubpath();
  return result;
}

} // namespace

QPainterDrawContext::QPainterDrawContext(QPainter& painter) : painter_(painter)
{
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setBrush(Qt::NoBrush);
  ApplyPen();
}

QPainterDrawContext::~QPainterDrawContext()
{
  painter_.restore();
}

void QPainterDrawContext::ApplyPen()
{
  QPen pen(ToQColor(color_));
  pen.setWidth(penSize_);
  painter_.setPen(pen);
}

void QPainterDrawContext::DrawLine(double x1, double y1, double x2, double y2)
{
  // An odd pen centred on a pixel's middle covers whole pixels at any device pixel ratio;
  // centred on its corner, at two device pixels a point, it would lose half a line at the
  // painting's edge and stand half a point off.
  const double centre = penSize_ % 2 == 1 ? 0.5 : 0.0;
  painter_.drawLine(QPointF(x1 + centre, y1 + centre), QPointF(x2 + centre, y2 + centre));
}

void QPainterDrawContext::DrawText(const std::string& utf8, double x, double y)
{
  // QPainter places text given by a point on its baseline already.
  painter_.drawText(QPointF(x, y), QString::fromStdString(utf8));
}

void QPainterDrawContext::DrawRect(double x, double y, double width, double height)
{
  // Four bands inside the box: exact pixels whatever the pen size, where a centred
  // QPen would reach half its width outside.
  const double p = penSize_;
  const QColor color = ToQColor(color_);
  if (width <= 2 * p || height <= 2 * p) {
    painter_.fillRect(QRectF(x, y, width, height), color);
    return;
  }
  painter_.fillRect(QRectF(x, y, width, p), color);
  painter_.fillRect(QRectF(x, y + height - p, width, p), color);
  painter_.fillRect(QRectF(x, y + p, p, height - 2 * p), color);
  painter_.fillRect(QRectF(x + width - p, y + p, p, height - 2 * p), color);
}

void QPainterDrawContext::DrawOval(double x, double y, double width, double height)
{
  // The pen is centred on the outline: move it in by half its width to stay in the box.
  const double half = penSize_ / 2.0;
  painter_.drawEllipse(QRectF(x + half, y + half, width - penSize_, height - penSize_));
}

void QPainterDrawContext::FillOval(double x, double y, double width, double height)
{
  painter_.save();
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(ToQColor(color_));
  painter_.drawEllipse(QRectF(x, y, width, height));
  painter_.restore();
}

void QPainterDrawContext::DrawCautionIcon(double x, double y)
{
  const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
  painter_.drawPixmap(QPointF(x, y), icon.pixmap(kCautionIconSize, kCautionIconSize));
}

double QPainterDrawContext::TextWidth(const std::string& utf8) const
{
  return QFontMetricsF(painter_.font()).horizontalAdvance(QString::fromStdString(utf8));
}

double QPainterDrawContext::TextHeight() const
{
  return QFontMetricsF(painter_.font()).height();
}

int QPainterDrawContext::PenSize() const
{
  return penSize_;
}

void QPainterDrawContext::SetPenSize(int pixels)
{
  penSize_ = pixels;
  ApplyPen();
}

DrawColor QPainterDrawContext::ForeColor() const
{
  return color_;
}

void QPainterDrawContext::SetForeColor(const DrawColor& color)
{
  color_ = color;
  ApplyPen();
}

void QPainterDrawContext::FillPath(const DrawPath& path)
{
  if (path.IsEmpty()) return;
  painter_.fillPath(ToClosedPath(path), ToQColor(color_));
}

void QPainterDrawContext::StrokePath(const DrawPath& path)
{
  if (path.IsEmpty()) return;
  painter_.strokePath(ToClosedPath(path), painter_.pen());
}
