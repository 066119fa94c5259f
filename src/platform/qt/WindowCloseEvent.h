#pragma once

#include <QCloseEvent>

// The toolkit's close of a window, taken the way every window of the program takes it: the
// window is first asked whether the close is cancelled (outside a quit), then told it closes.
template <class Window> void TakeCloseEvent(Window& window, QCloseEvent* event)
{
  if (window.Event_CancelClose(false)) {
    event->ignore();
    return;
  }
  window.Event_Close();
  event->accept();
}
