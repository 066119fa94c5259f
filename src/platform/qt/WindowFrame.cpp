#include "platform/qt/WindowFrame.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWindow>

#include "platform/qt/RefitOnceFramed.h"
#include "platform/qt/VisibleFrame.h"

namespace {

QMdiSubWindow* SubWindowOf(const QWidget& window)
{
  return qobject_cast<QMdiSubWindow*>(window.parentWidget());
}

// The window manager's frame around a top-level window, known once it has framed the
// window; before that, the frame of the window it belongs to is the closest guess.
QMargins TopLevelMargins(const QWidget& window)
{
  const QWidget* owner = window.parentWidget() != nullptr ? window.parentWidget()->window() : nullptr;
  for (const QWidget* framed : {&window, owner}) {
    if (framed == nullptr || framed->windowHandle() == nullptr) continue;
    const QMargins margins = framed->windowHandle()->frameMargins();
    if (!margins.isNull()) return margins;
  }
  return {};
}

QRect ScreenArea(const QWidget& window, const QRect& frame)
{
  QScreen* screen = QGuiApplication::screenAt(frame.center());
  if (screen == nullptr) screen = window.screen();
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

// The visible area of the document frame; none before the frame is shown, when its size
// means nothing yet.
QRect DocumentArea(const QMdiSubWindow& subWindow)
{
  const QMdiArea* area = subWindow.mdiArea();
  if (area == nullptr || !area->viewport()->isVisible()) return {};
  return area->viewport()->rect();
}

// A content size with a frame's margins around it; no larger than the toolkit's largest.
QSize Grown(const QSize& size, const QMargins& margins)
{
  return size.grownBy(margins).boundedTo(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

} // namespace

WindowFrame WindowFrame::Of(const QWidget& window)
{
  const QWidget* outer = SubWindowOf(window);
  if (outer == nullptr) outer = &window;
  return {outer->x(), outer->y(), window.height(), window.width()};
}

void WindowFrame::ApplyTo(QWidget& window) const
{
  QMdiSubWindow* sub = SubWindowOf(window);
  // A sub-window lays its content out inside its title bar and borders, its contents
  // margins, known as soon as it holds the content, before it is first shown.
  const QMargins margins = sub != nullptr ? sub->contentsMargins() : TopLevelMargins(window);
  // Saved values come from a file and may hold anything.
  const QRect wanted(VisibleFrame::Coordinate(left), VisibleFrame::Coordinate(top),
                     VisibleFrame::Coordinate(width) + margins.left() + margins.right(),
                     VisibleFrame::Coordinate(height) + margins.top() + margins.bottom());
  const QRect area = sub != nullptr ? DocumentArea(*sub) : ScreenArea(window, wanted);
  const QRect frame = VisibleFrame::FittedInside(wanted, Grown(window.minimumSize(), margins),
                                                 Grown(window.maximumSize(), margins), area);
  const QSize content = frame.size().shrunkBy(margins);
  // A top-level window's position is that of its outer frame, as for a sub-window.
  if (sub != nullptr) {
    sub->move(frame.topLeft());
    sub->resize(frame.size());
  } else {
    window.move(frame.topLeft());
  }
  window.resize(content);
  // Not framed yet: its margins were a guess.
  if (sub == nullptr && window.windowHandle() == nullptr) RefitOnceFramed::Watch(window);
}
