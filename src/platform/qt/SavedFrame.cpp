#include "platform/qt/SavedFrame.h"

#include "platform/qt/WindowFrame.h"

void SavedFrame::ApplyTo(QWidget& window) const
{
  WindowFrame{left, top, height, width}.ApplyTo(window);
}

void SavedFrame::StoreFrom(const QWidget& window) const
{
  const WindowFrame frame = WindowFrame::Of(window);
  top = frame.top;
  left = frame.left;
  height = frame.height;
  width = frame.width;
}
