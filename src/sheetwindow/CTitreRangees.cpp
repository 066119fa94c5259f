#include "sheetwindow/CTitreRangees.h"

#include <QPainter>

#include "platform/DrawContext.h"
#include "platform/qt/QPainterDrawContext.h"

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
  return label;
}

void CTitreRangees::Event_Paint(DrawContext&, double, double) const {}

void CTitreRangees::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setPen(Qt::black);
  QPainterDrawContext context(painter);
  Event_Paint(context, width(), height());
}
