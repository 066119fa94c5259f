#pragma once

#include <cstdint>

// What an edit of a sheet changed, as its Changed signal tells the windows and views that
// show it. Row and column count from 1; both are 0 where no position is told.
struct SheetChange
{
  enum class What {
    // The slot at (row, column) holds another cell, with its values if it was calculated
    // on the way in, or none.
    CellReplaced,
    // The label of the cell at (row, column): a text cell shows it in the grid.
    Label,
    // A parameter text: nothing shows of it until the sheet is calculated again.
    ParameterText,
    // The column width, the row height or the display options of the 3-D views.
    Layout,
  };

  What what = What::CellReplaced;
  std::int64_t row = 0;
  std::int64_t column = 0;

  friend bool operator==(const SheetChange&, const SheetChange&) = default;
};
