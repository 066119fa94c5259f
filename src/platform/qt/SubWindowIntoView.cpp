#include "platform/qt/SubWindowIntoView.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>

#include "platform/qt/VisibleFrame.h"

void ScrollSubWindowIntoView(const QMdiSubWindow& subWindow)
{
  QMdiArea* area = subWindow.mdiArea();
  if (area == nullptr || !area->viewport()->isVisible()) return;
  const QRect frame = subWindow.geometry();
  const QPoint shift =
      VisibleFrame::PulledInside(frame, area->viewport()->rect()).topLeft() - frame.topLeft();
  // Moving a bar moves every window the other way.
  area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->value() - shift.x());
  area->verticalScrollBar()->setValue(area->verticalScrollBar()->value() - shift.y());
}
