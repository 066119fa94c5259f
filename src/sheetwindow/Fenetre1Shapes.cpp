// The new-shape commands of the Cells menu: each puts a shape with its default parameters
// into the current cell.
#include <memory>

#include "shapes/CCelCube.h"
#include "shapes/CCelCyl.h"
#include "shapes/CCelLigne.h"
#include "shapes/CCelPlanX.h"
#include "shapes/CCelPlanY.h"
#include "shapes/CCelPlanZ.h"
#include "shapes/CCelPt.h"
#include "sheet/CTableau.h"
#include "sheet/Module1.h"
#include "sheetwindow/Fenetre1.h"
#include "sheetwindow/SheetControl.h"

namespace {

// The one body of the seven commands: the shape replaces whatever the current cell held,
// is calculated on its own, and the palette lists it; the sheet tells the grid. A current
// cell outside the grid (none, or a click past the last column or row) takes nothing; the
// grid only repaints.
bool InsertNewShape(Fenetre1& window, std::shared_ptr<CCellule> shape)
{
  CTableau& sheet = window.Tableau();
  const std::int64_t column = sheet.xCell;
  const std::int64_t row = sheet.yCell;
  const CTableau::StoredCell stored = sheet.StoreCalculatedCell(row, column, std::move(shape));
  if (stored == CTableau::StoredCell::Refused) {
    window.TableauControl()->repaint();
    return false;
  }
  window.SelCellule(column, row);
  if (stored == CTableau::StoredCell::Failed) Module1::MsgErreur(1);
  return false;
}

} // namespace

bool Fenetre1::_CellulesNouveauPoint_Action()
{
  myCellule = std::make_shared<CCelPt>();
  return InsertNewShape(*this, myCellule);
}

bool Fenetre1::_CellulesNouvelleLigne_Action()
{
  return InsertNewShape(*this, std::make_shared<CCelLigne>());
}

bool Fenetre1::_NouveauPlanenX_Action()
{
  return InsertNewShape(*this, std::make_shared<CCelPlanX>());
}

bool Fenetre1::_NouveauPlanenY_Action()
{
  return InsertNewShape(*this, std::make_shared<CCelPlanY>());
}

bool Fenetre1::_NouveauPlanenZ_Action()
{
  return InsertNewShape(*this, std::make_shared<CCelPlanZ>());
}

bool Fenetre1::_CellulesNouveauCube_Action()
{
  return InsertNewShape(*this, std::make_shared<CCelCube>());
}

bool Fenetre1::_CellulesNouveauCylindre_Action()
{
  return InsertNewShape(*this, std::make_shared<CCelCyl>());
}
