#include "sheet/CCelText.h"

#include "platform/DrawContext.h"
#include "sheet/CellTextLayout.h"

CCelText::CCelText()
{
  SetType(TypeCellule::Texte);
  NbVal = 0;
  bCalcul = true;
  bError = false;
}

void CCelText::Draw(DrawContext& g, std::int64_t x1, std::int64_t y1, std::int64_t, std::int64_t y2)
{
  g.DrawText(GetNom(), CellTextLayout::LeftX(x1), CellTextLayout::Baseline(y1, y2));
}
