#include "sheet/CCelNum.h"

#include "platform/DrawContext.h"
#include "sheet/CellTextLayout.h"
#include "sheet/NumberDisplay.h"
#include "texts/Module1Texts.h"

CCelNum::CCelNum()
{
  SetType(TypeCellule::Nombre);
  NbVal = 1;
  bCalcul = false;
  bError = false;
}

void CCelNum::Draw(DrawContext& g, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
  const double baseline = CellTextLayout::Baseline(y1, y2);
  if (bError) {
    g.DrawText(Module1::kErreur(), CellTextLayout::LeftX(x1), baseline);
    return;
  }
  const std::string text = FormatCellNumber(GetValNum(0), UserDecimalSeparator());
  g.DrawText(text, CellTextLayout::RightAlignedX(x2, g.TextWidth(text)), baseline);
}
