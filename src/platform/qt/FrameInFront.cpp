#include "platform/qt/FrameInFront.h"

#include <QWidget>

void ShowFrameInFront(QWidget& frame)
{
  if (frame.isMinimized()) frame.setWindowState(frame.windowState() & ~Qt::WindowMinimized);
  frame.raise();
  frame.activateWindow();
}
