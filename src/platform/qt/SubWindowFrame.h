#pragma once

#include <cstdint>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

// The saved frame of a window that lives in the document frame: the position of its
// sub-window in the frame's area and the size of its content. Read and written the same
// way, so a window opened and closed any number of times does not drift.
struct SubWindowFrame
{
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t height = 0;
  std::int64_t width = 0;

  // The frame of the sub-window holding content.
  static SubWindowFrame Of(const QMdiSubWindow& subWindow, const QWidget& content);
  // Places the sub-window, pulled inside the frame's visible area once the frame is shown,
  // and sizes it so that its content gets the frame's size (each value clamped to what the
  // toolkit can take).
  void ApplyTo(QMdiSubWindow& subWindow, QWidget& content) const;
};
