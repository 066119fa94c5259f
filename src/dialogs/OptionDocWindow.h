#pragma once

#include <QPointer>
#include <cstdint>
#include <functional>

class CTableau;
class QObject;

// The sheet window the document options dialog writes to, as the window hands itself over:
// the dialog knows no window class, only what it is given here.
struct OptionDocWindow
{
  // The window, for the dialog to watch: once it has gone, OK writes nothing.
  QPointer<QObject> window;
  // Its sheet, read and written only while the window is there.
  CTableau* sheet = nullptr;
  // The header strips take the sheet's new column width and row height.
  std::function<void(std::int64_t columnWidth, std::int64_t rowHeight)> setStripSizes;
  // Repaints the grid, then the column strip, then the row strip.
  std::function<void()> repaintGridAndStrips;
  // The scroll bars' ranges from the sheet's size and the grid's size.
  std::function<void()> setScrollRanges;
};
