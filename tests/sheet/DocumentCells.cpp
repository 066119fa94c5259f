#include "DocumentTestSupport.h"

// The sheet alone knows its text and number cells.
const CellMaker& DocumentCells()
{
  static const TextAndNumberCells cells;
  return cells;
}
