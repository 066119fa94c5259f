#include "DocumentTestSupport.h"
#include "shapes/EveryClassCellMaker.h"

// Documents as the program reads them: every cell class, shapes included.
const CellMaker& DocumentCellMaker()
{
  static const EveryClassCellMaker cells;
  return cells;
}
