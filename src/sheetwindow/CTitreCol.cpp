#include "sheetwindow/CTitreCol.h"

#include <QPainter>

#include "platform/DrawContext.h"
#include "platform/qt/QPainterDrawContext.h"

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
  return label;
}

void CTitreCol::Event_Paint(DrawContext&, double, double) const {}

void CTitreCol::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setPen(Qt::black);
  QPainterDrawContext context(painter);
  Event_Paint(context, width(), height());
}
