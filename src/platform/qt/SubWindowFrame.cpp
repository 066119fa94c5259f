#include "platform/qt/SubWindowFrame.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include "platform/qt/VisibleFrame.h"

SubWindowFrame SubWindowFrame::Of(const QMdiSubWindow& subWindow, const QWidget& content)
{
  return {subWindow.x(), subWindow.y(), content.height(), content.width()};
}

void SubWindowFrame::ApplyTo(QMdiSubWindow& subWindow, QWidget& content) const
{
  // The sub-window lays its content out inside its title bar and borders, its contents
  // margins, known as soon as it holds the content, before it is first shown.
  const QMargins margins = subWindow.contentsMargins();
  // Saved values come from a file and may hold anything.
  QRect frame(VisibleFrame::Coordinate(left), VisibleFrame::Coordinate(top),
              VisibleFrame::Coordinate(width) + margins.left() + margins.right(),
              VisibleFrame::Coordinate(height) + margins.top() + margins.bottom());
  // Inside the frame's visible area once it has one (the frame is shown).
  if (const QMdiArea* area = subWindow.mdiArea(); area != nullptr && area->viewport()->isVisible())
    frame = VisibleFrame::PulledInside(frame, area->viewport()->rect());
  subWindow.move(frame.topLeft());
  subWindow.resize(frame.size());
  content.resize(VisibleFrame::Coordinate(width), VisibleFrame::Coordinate(height));
}
