// The edits of a document: the one place that stores, empties and changes cells, sets the
// sheet's flags and cuts texts to what a document keeps.
#include <string>

#include "sheet/CTableau.h"
#include "sheet/DocumentWriter.h"

namespace {

std::string Stored(std::string_view text)
{
  return std::string(text.substr(0, DocumentWriter::StoredLength(text)));
}

// Cuts the texts a cell brings with it; one that fits is left alone (its formula read too).
void CutTexts(CCellule& cell)
{
  if (DocumentWriter::StoredLength(cell.Nom) < cell.Nom.size()) cell.Nom = Stored(cell.Nom);
  for (std::size_t i = 0; i < cell.Text.size(); ++i) {
    const std::string_view text = std::as_const(cell.Text)[i];
    if (DocumentWriter::StoredLength(text) < text.size()) cell.Text.Set(i, Stored(text));
  }
}

bool IsParameter(const CCellule& cell, std::int64_t index)
{
  return index >= 0 && index < cell.NbVal && static_cast<std::size_t>(index) < cell.Text.size();
}

} // namespace

void CTableau::CellsEdited(const SheetChange& change)
{
  Modif = true;
  bCalcul = false;
  Changed(change);
}

bool CTableau::StoreCell(std::int64_t row, std::int64_t column, std::shared_ptr<CCellule> cell)
{
  if (!Data.Contains(row, column)) return false;
  if (cell) CutTexts(*cell);
  Data.Store(row, column, std::move(cell));
  CellsEdited({SheetChange::What::CellReplaced, row, column});
  return true;
}

CTableau::StoredCell CTableau::StoreCalculatedCell(std::int64_t row, std::int64_t column,
                                                   std::shared_ptr<CCellule> cell)
{
  if (!Data.Contains(row, column)) return StoredCell::Refused;
  if (cell) CutTexts(*cell);
  Data.Store(row, column, std::move(cell));
  const bool failed = CalculCell(row, column);
  CellsEdited({SheetChange::What::CellReplaced, row, column});
  return failed ? StoredCell::Failed : StoredCell::Calculated;
}

bool CTableau::EmptyCell(std::int64_t row, std::int64_t column)
{
  return StoreCell(row, column, nullptr);
}

bool CTableau::SetLabel(std::int64_t row, std::int64_t column, std::string_view label)
{
  const std::shared_ptr<CCellule>& cell = Data.At(row, column);
  if (!cell) return false;
  cell->SetNom(Stored(label));
  CellsEdited({SheetChange::What::Label, row, column});
  return true;
}

bool CTableau::SetParameterText(std::int64_t row, std::int64_t column, std::int64_t index,
                                std::string_view text)
{
  const std::shared_ptr<CCellule>& cell = Data.At(row, column);
  if (!cell || !IsParameter(*cell, index)) return false;
  cell->SetTEXT(Stored(text), index);
  CellsEdited({SheetChange::What::ParameterText, row, column});
  return true;
}

bool CTableau::SetParameterTextOnly(CCellule& cell, std::int64_t index, std::string_view text)
{
  if (!IsParameter(cell, index)) return false;
  std::string stored = Stored(text);
  const auto i = static_cast<std::size_t>(index);
  if (stored == std::as_const(cell.Text)[i]) return false;
  cell.Text.Set(i, std::move(stored));
  // The cell may be in no slot of this sheet any more: no position to tell.
  CellsEdited({SheetChange::What::ParameterText, 0, 0});
  return true;
}

void CTableau::SetDisplayOptions(const DisplayOptions& options)
{
  LargColonnes = options.columnWidth;
  HautRangees = options.rowHeight;
  AffContour = options.outlines;
  AffSurface = options.faces;
  AffSurfGris = options.greyFaces;
  Modif = true;
  Changed({SheetChange::What::Layout, 0, 0});
}
