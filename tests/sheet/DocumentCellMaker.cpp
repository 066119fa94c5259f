#include "DocumentTestSupport.h"
#include "sheet/TextAndNumberCellMaker.h"

// The sheet alone knows its text and number cells.
const CellMaker& DocumentCellMaker()
{
  static const TextAndNumberCellMaker cells;
  return cells;
}
