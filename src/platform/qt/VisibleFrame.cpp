#include "platform/qt/VisibleFrame.h"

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

// A length within its bounds and the room for it; the lower bound wins.
int FittedLength(int length, int lowest, int highest, int room)
{
  if (room > 0) highest = std::min(highest, room);
  return std::max(lowest, std::min(length, highest));
}

} // namespace

QRect PulledInside(const QRect& frame, const QRect& visible)
{
  if (visible.isEmpty()) return frame;
  return {PulledStart(frame.left(), frame.width(), visible.left(), visible.width()),
          PulledStart(frame.top(), frame.height(), visible.top(), visible.height()), frame.width(),
          frame.height()};
}

QRect FittedInside(const QRect& frame, const QSize& minimum, const QSize& maximum, const QRect& area)
{
  const int roomWidth = area.isEmpty() ? 0 : area.width();
  const int roomHeight = area.isEmpty() ? 0 : area.height();
  const QRect sized(frame.topLeft(),
                    QSize(FittedLength(frame.width(), minimum.width(), maximum.width(), roomWidth),
                          FittedLength(frame.height(), minimum.height(), maximum.height(), roomHeight)));
  return PulledInside(sized, area);
}

} // namespace VisibleFrame
