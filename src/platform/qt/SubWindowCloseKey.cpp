#include "platform/qt/SubWindowCloseKey.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>

void RemoveSystemMenuCtrlW(QMdiSubWindow& subWindow)
{
  QMenu* menu = subWindow.systemMenu();
  if (menu == nullptr) return;
  const QKeySequence ctrlW(Qt::CTRL | Qt::Key_W);
  for (QAction* action : menu->actions()) {
    QList<QKeySequence> keys = action->shortcuts();
    if (keys.removeAll(ctrlW) > 0) action->setShortcuts(keys);
  }
}
