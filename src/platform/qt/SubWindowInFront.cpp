#include "platform/qt/SubWindowInFront.h"

#include <QMdiArea>
#include <QMdiSubWindow>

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
}
