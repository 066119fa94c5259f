#include "sheetwindow/EntryCommit.h"

#include <memory>
#include <string>

#include "sheet/CCelNum.h"
#include "sheet/CCelText.h"
#include "sheet/CTableau.h"
#include "sheet/DocumentWriter.h"
#include "sheet/Module1.h"

namespace EntryCommit {

bool IsNumeric(std::string_view text)
{
  if (text.empty()) return false;
  // One byte is enough: no other character of UTF-8 starts with "=" or a digit.
  return text[0] == '=' || Module1::EstChiffre(text.substr(0, 1));
}

Outcome Commit(CTableau& sheet, std::string_view typed)
{
  const std::int64_t row = sheet.yCell;
  const std::int64_t column = sheet.xCell;
  if (!sheet.Data.Contains(row, column)) return Outcome::Nothing;
  // The field never holds more than a document keeps; cut the same way should it ever.
  const std::string text(typed.substr(0, DocumentWriter::StoredLength(typed)));
  const bool numeric = IsNumeric(text);
  const std::shared_ptr<CCellule>& cell = sheet.Data.At(row, column);
  const bool keepsCell = cell && (cell->GetType() == TypeCellule::Nombre ? numeric : !numeric);

  if (keepsCell) {
    if (numeric)
      cell->SetTEXT(text, 0);
    else
      cell->SetNom(text);
  } else if (numeric) {
    auto number = std::make_shared<CCelNum>();
    number->SetTEXT(text, 0);
    sheet.Data.Store(row, column, std::move(number));
  } else {
    auto label = std::make_shared<CCelText>();
    label->SetNom(text);
    sheet.Data.Store(row, column, std::move(label));
  }
  sheet.Modif = true;
  sheet.bCalcul = false;
  return keepsCell ? Outcome::SameCell : Outcome::ReplacedCell;
}

} // namespace EntryCommit
