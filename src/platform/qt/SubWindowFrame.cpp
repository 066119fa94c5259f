#include "platform/qt/SubWindowFrame.h"

#include <QMdiSubWindow>
#include <algorithm>
#include <limits>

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
  subWindow.move(ToFrameInt(left), ToFrameInt(top));
  // The sub-window lays its content out inside its title bar and borders, its contents
  // margins, known as soon as it holds the content, before it is first shown.
  const QMargins margins = subWindow.contentsMargins();
  subWindow.resize(ToFrameInt(width) + margins.left() + margins.right(),
                   ToFrameInt(height) + margins.top() + margins.bottom());
  content.resize(ToFrameInt(width), ToFrameInt(height));
}
