#include "sheet/CTableau.h"

#include <algorithm>

#include "math3d/ValeursMinMax.h"
#include "sheet/SheetAxis.h"

void CTableau::InitTableau(std::int64_t rows, std::int64_t columns, std::int64_t rowHeight,
                           std::int64_t columnWidth)
{
  Data.Reset(rows, columns);
  NbRangees = Data.Rows();
  NbColonnes = Data.Columns();
  HautRangees = rowHeight;
  LargColonnes = columnWidth;
  Xpos = 0;
  Ypos = 0;
  xCell = 1;
  yCell = 1;
  Modif = false;
  Xmini = Xmaxi = Ymini = Ymaxi = Zmini = Zmaxi = 0.0;
  SceneReach = 0.0;
  SensLectHori = 1;
  SensLectVerti = 1;
  AffContour = 1;
  AffSurface = 1;
  AffSurfGris = 1;
}

bool CTableau::Event_MouseDown(std::int64_t x, std::int64_t y)
{
  xCell = SheetAxis(LargColonnes, Xpos, NbColonnes).IndexAt(x);
  yCell = SheetAxis(HautRangees, Ypos, NbRangees).IndexAt(y);
  RequestRepaint();
  ClickCell(xCell, yCell);
  return false;
}

void CTableau::NextColonne()
{
  if (xCell < NbColonnes) {
    ++xCell;
  } else {
    xCell = 1;
    NextRangee();
  }
}

void CTableau::NextRangee()
{
  if (yCell < NbRangees) {
    ++yCell;
  } else {
    yCell = 1;
  }
}

void CTableau::PrecColonne()
{
  if (xCell > 1) {
    --xCell;
  } else {
    xCell = NbColonnes;
    PrecRangee();
  }
}

void CTableau::PrecRangee()
{
  if (yCell > 1) {
    --yCell;
  } else {
    yCell = NbRangees;
  }
}

void CTableau::EditCell(std::int64_t column, std::int64_t row)
{
  if (!GetCell.HasListeners()) return;
  // Empty when the sheet is not held by a shared_ptr (a sheet made on the stack in a test).
  std::shared_ptr<CTableau> self = weak_from_this().lock();
  const std::shared_ptr<CCellule>& cell = Data.At(row, column);
  GetCell(cell && cell->IsShape() ? cell : nullptr, std::move(self));
}

void CTableau::ScanMinMax()
{
  ValeursMinMax bounds;
  double reach = 0;
  // One walk for both: every render of the 3-D view asks for them.
  Data.ForEachCell([&bounds, &reach](std::int64_t, std::int64_t, const std::shared_ptr<CCellule>& cell) {
    ValeursMinMax own;
    if (!cell->DrawableBounds(own)) return;
    bounds.TakeIn(own);
    reach = std::max(reach, cell->Reach());
  });
  SceneReach = reach;
  Xmini = bounds.xMin;
  Ymini = bounds.yMin;
  Zmini = bounds.zMin;
  Xmaxi = bounds.xMax;
  Ymaxi = bounds.yMax;
  Zmaxi = bounds.zMax;
}

void CTableau::RequestRepaint() const
{
  RepaintRequested();
}
