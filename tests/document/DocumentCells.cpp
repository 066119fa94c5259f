#include "DocumentTestSupport.h"
#include "shapes/CellFactory.h"

// Documents as the program reads them: every cell class, shapes included.
const CellMaker& DocumentCells()
{
  return CellFactory::AllCells();
}
