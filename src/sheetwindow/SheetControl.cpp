/*
 * Paints the sheet on a white ground, passes presses to it, and turns wheel turns into notches
 * emitted for the window.
 */
#include "sheetwindow/SheetControl.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "platform/qt/QPainterDrawContext.h"
#include "sheet/CTableau.h"

SheetControl::SheetControl(std::shared_ptr<CTableau> sheet, QWidget* parent)
    : QWidget(parent), sheet_(std::move(sheet))
{
  setObjectName("Tableau");
  setFocusPolicy(Qt::NoFocus);
  // The paint event fills the whole rectangle itself, so the toolkit need not erase the background
  // first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void SheetControl::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.setPen(Qt::black);
  QPainterDrawContext context(painter);
  sheet_->Event_Paint(context);
}

void SheetControl::mousePressEvent(QMouseEvent* event)
{
  const QPoint at = event->position().toPoint();
  sheet_->Event_MouseDown(at.x(), at.y());
}

void SheetControl::wheelEvent(QWheelEvent* event)
{
  // The toolkit's angles are positive upwards and to the left; the sheet's steps are
  // positive towards higher rows and columns.
  const QPoint eighths = event->angleDelta();
  // The angles are negated before they are added, so notches.x and notches.y count towards higher
  // columns and rows.
  const WheelNotches::Notches notches = wheel_.Add(-eighths.x(), -eighths.y());
  const QPoint at = event->position().toPoint();
  emit WheelTurned(at.x(), at.y(), notches.x, notches.y);
  event->accept();
}

void SheetControl::resizeEvent(QResizeEvent* event)
{
  QWidget::resizeEvent(event);
  // The sheet keeps the control's size after each resize.
  sheet_->Width = width();
  sheet_->Height = height();
}
