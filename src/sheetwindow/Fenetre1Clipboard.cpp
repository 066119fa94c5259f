// The cell clipboard: copy, cut, paste and clear of the current cell, through the system
// clipboard as text (see CellClipboardText). A current cell beyond the grid is left alone.
#include "platform/Beeper.h"
#include "platform/ClipboardText.h"
#include "sheet/CTableau.h"
#include "sheet/Module1.h"
#include "sheetwindow/CellClipboardText.h"
#include "sheetwindow/Fenetre1.h"

namespace {

constexpr std::int64_t kBadValueMessage = 1;

bool HasCurrentCell(const CTableau& sheet)
{
  return sheet.Data.Contains(sheet.yCell, sheet.xCell);
}

} // namespace

void Fenetre1::CopieCellule()
{
  if (!HasCurrentCell(*sheet_)) return;
  // An empty cell leaves the clipboard to whatever it held.
  if (const std::shared_ptr<CCellule>& cell = sheet_->Data.At(sheet_->yCell, sheet_->xCell))
    context_.services.clipboard.SetText(CellClipboardText::Encode(*cell));
}

void Fenetre1::ColleCellule()
{
  if (!HasCurrentCell(*sheet_)) return;
  const std::int64_t column = sheet_->xCell;
  const std::int64_t row = sheet_->yCell;
  std::shared_ptr<CCellule> cell = CellClipboardText::Decode(context_.services.clipboard.Text());
  // Text that is no cell's would otherwise empty the cell, and nothing can undo that.
  if (!cell) {
    context_.services.beeper.Beep();
    return;
  }
  if (sheet_->StoreCalculatedCell(row, column, std::move(cell)) == CTableau::StoredCell::Failed)
    Module1::MsgErreur(kBadValueMessage);
  SelCellule(column, row);
}

void Fenetre1::EffaceCellule()
{
  if (!sheet_->EmptyCell(sheet_->yCell, sheet_->xCell)) return;
  SelCellule(sheet_->xCell, sheet_->yCell);
}

bool Fenetre1::_CellulesCopier_Action()
{
  CopieCellule();
  return false;
}

bool Fenetre1::_CellulesColler_Action()
{
  ColleCellule();
  return false;
}

bool Fenetre1::_CellulesEffacer_Action()
{
  EffaceCellule();
  return false;
}

bool Fenetre1::_CellulesCouper_Action()
{
  CopieCellule();
  EffaceCellule();
  return false;
}
