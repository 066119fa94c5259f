#include "platform/qt/SubWindowInFront.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/qt/FrameInFront.h"
#include "platform/qt/SubWindowIntoView.h"

void ShowSubWindowInFront(QMdiSubWindow& subWindow)
{
  QWidget* frame = subWindow.window();
  if (frame != &subWindow) ShowFrameInFront(*frame);
  if (subWindow.isMinimized()) subWindow.showNormal();
  if (QMdiArea* area = subWindow.mdiArea()) area->setActiveSubWindow(&subWindow);
  subWindow.raise();
  // Already in front, it may still lie where the area has been scrolled away from.
  ScrollSubWindowIntoView(subWindow);
}
