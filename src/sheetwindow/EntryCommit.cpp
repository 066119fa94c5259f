/*
 * Decides whether an entry is a number or a label and writes it into the sheet's current cell,
 * through the sheet's own edit calls when the cell there keeps it, or as a new cell stored in its
 * slot.
 */
#include "sheetwindow/EntryCommit.h"

#include <memory>
#include <string>

#include "sheet/CCelNum.h"
#include "sheet/CCelText.h"
#include "sheet/CTableau.h"
#include "sheet/Module1.h"

namespace EntryCommit {

bool IsNumeric(std::string_view text)
{
  // An empty entry is a label, never a number.
  if (text.empty()) return false;
  // One byte is enough: no other character of UTF-8 starts with "=" or a digit.
  return text[0] == '=' || Module1::EstChiffre(text.substr(0, 1));
}

Outcome Commit(CTableau& sheet, std::string_view text)
{
  const std::int64_t row = sheet.yCell;
  const std::int64_t column = sheet.xCell;
  // A current position outside the grid changes nothing.
  if (!sheet.Data.Contains(row, column)) return Outcome::Nothing;
  const bool numeric = IsNumeric(text);
  const std::shared_ptr<CCellule>& cell = sheet.Data.At(row, column);
  // A number cell keeps numeric text only; a text cell or shape keeps a label only; an empty slot
  // keeps nothing. So "=1" entered on a shape replaces it with a number cell.
  const bool keepsCell = cell && (cell->GetType() == TypeCellule::Nombre ? numeric : !numeric);

  if (keepsCell) {
    if (numeric)
      sheet.SetParameterText(row, column, 0, text);
    else
      sheet.SetLabel(row, column, text);
  } else if (numeric) {
    auto number = std::make_shared<CCelNum>();
    number->SetTEXT(std::string(text), 0);
    sheet.StoreCell(row, column, std::move(number));
  } else {
    auto label = std::make_shared<CCelText>();
    label->SetNom(std::string(text));
    sheet.StoreCell(row, column, std::move(label));
  }
  return keepsCell ? Outcome::SameCell : Outcome::ReplacedCell;
}

} // namespace EntryCommit
