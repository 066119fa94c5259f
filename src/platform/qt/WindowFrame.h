#pragma once

#include <cstdint>

class QWidget;

// A window's frame as it is saved: where its outer frame (title bar included) stands, in the
// document frame's area for a window that lives there, on the screen for a top-level one;
// and the size of its content. Read and written the same way, so a window opened and closed
// any number of times does not drift.
struct WindowFrame
{
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t height = 0;
  std::int64_t width = 0;

  // The frame window has now: that of its sub-window when it lives in a document frame.
  static WindowFrame Of(const QWidget& window);

  // Gives window this frame, within reach: the size first limited to what the area can show
  // (the document frame's visible area once it is shown, or the screen's available area for
  // a top-level window) and never below the window's minimum, then the place pulled back so
  // the whole title bar lies inside the area.
  void ApplyTo(QWidget& window) const;
};
