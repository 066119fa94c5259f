#pragma once

#include <cstdint>

class CTableau;
class QObject;

// What the document options dialog needs of a sheet window, so that the dialogs need not
// know the window's class: its sheet, its header strips and its scroll bars.
class OptionDocWindow
{
public:
  // The window as a Qt object, for the dialog to watch: once it has gone, OK writes nothing.
  virtual QObject* WindowObject() = 0;
  virtual CTableau& Tableau() const = 0;
  // The header strips take the sheet's new column width and row height.
  virtual void SetStripSizes(std::int64_t columnWidth, std::int64_t rowHeight) = 0;
  // Repaints the grid, then the column strip, then the row strip.
  virtual void RepaintGridAndStrips() = 0;
  // The scroll bars' ranges from the sheet's size and the grid's size.
  virtual void SetScrollRanges() = 0;

protected:
  ~OptionDocWindow() = default;
};
