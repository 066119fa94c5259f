#include "platform/qt/SubWindowFrame.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>
#include <limits>

#include "platform/qt/VisibleFrame.h"

namespace {

// Saved values come from a file and may hold anything: keep them where Qt's int geometry
// cannot overflow.
int ToFrameInt(std::int64_t value)
{
  constexpr std::int64_t kLimit = std::numeric_limits<int>::max() / 4;
  return static_cast<int>(std::clamp<std::int64_t>(value, -kLimit, kLimit));
}

} // namespace

SubWindowFrame SubWindowFrame::Of(const QMdiSubWindow& subWindow, const QWidget& content)
{
  return {subWindow.x(), subWindow.y(), content.height(), content.width()};
}

void SubWindowFrame::ApplyTo(QMdiSubWindow& subWindow, QWidget& content) const
{
  // The sub-window lays its content out inside its title bar and borders, its contents
  // margins, known as soon as it holds the content, before it is first shown.
  const QMargins margins = subWindow.contentsMargins();
  QRect frame(ToFrameInt(left), ToFrameInt(top), ToFrameInt(width) + margins.left() + margins.right(),
              ToFrameInt(height) + margins.top() + margins.bottom());
  // Inside the frame's visible area once it has one (the frame is shown).
  if (const QMdiArea* area = subWindow.mdiArea(); area != nullptr && area->viewport()->isVisible())
    frame = VisibleFrame::PulledInside(frame, area->viewport()->rect());
  subWindow.move(frame.topLeft());
  subWindow.resize(frame.size());
  content.resize(ToFrameInt(width), ToFrameInt(height));
}
