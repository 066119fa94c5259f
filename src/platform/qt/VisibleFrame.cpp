#include "platform/qt/VisibleFrame.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <limits>

namespace VisibleFrame {

int Coordinate(std::int64_t value)
{
  constexpr std::int64_t kLimit = std::numeric_limits<int>::max() / 4;
  return static_cast<int>(std::clamp<std::int64_t>(value, -kLimit, kLimit));
}

namespace {

// The start of a span of length size pulled inside [first, first + room).
int PulledStart(int start, int size, int first, int room)
{
  if (size >= room) return first;
  return std::clamp(start, first, first + room - size);
}

} // namespace

QRect PulledInside(const QRect& frame, const QRect& visible)
{
  if (visible.isEmpty()) return frame;
  return {PulledStart(frame.left(), frame.width(), visible.left(), visible.width()),
          PulledStart(frame.top(), frame.height(), visible.top(), visible.height()), frame.width(), frame.height()};
}

QRect PulledOntoScreen(const QRect& frame)
{
  QScreen* screen = QGuiApplication::screenAt(frame.center());
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return frame;
  return PulledInside(frame, screen->availableGeometry());
}

} // namespace VisibleFrame
