#include "platform/qt/SubWindowInFront.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/qt/SubWindowIntoView.h"

void ShowSubWindowInFront(QMdiSubWindow& subWindow)
{
  QWidget* frame = subWindow.window();
  if (frame != &subWindow) {
    // Un-minimised only: a maximised frame stays maximised.
    if (frame->isMinimized()) frame->setWindowState(frame->windowState() & ~Qt::WindowMinimized);
    frame->raise();
    frame->activateWindow();
  }
  if (subWindow.isMinimized()) subWindow.showNormal();
  if (QMdiArea* area = subWindow.mdiArea()) area->setActiveSubWindow(&subWindow);
  subWindow.raise();
  // Already in front, it may still lie where the area has been scrolled away from.
  ScrollSubWindowIntoView(subWindow);
}
