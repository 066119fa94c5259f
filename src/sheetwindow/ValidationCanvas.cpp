/*
 * Reports each press with its widget coordinates through Pressed; the code connected to that
 * signal does the committing.
 */
#include "sheetwindow/ValidationCanvas.h"

#include <QMouseEvent>

ValidationCanvas::ValidationCanvas(QWidget* parent) : QWidget(parent)
{
  setObjectName("Validation");
  setFocusPolicy(Qt::NoFocus);
  setToolTip(QString::fromUtf8("Bouton de validation d'une saisie."));
}

void ValidationCanvas::mousePressEvent(QMouseEvent* event)
{
  const QPoint at = event->position().toPoint();
  emit Pressed(at.x(), at.y());
}
