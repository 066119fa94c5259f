// Selection and entry: showing a cell in the entry field and committing what was typed.
#include <QLineEdit>

#include "sheet/CTableau.h"
#include "sheetwindow/EntryCommit.h"
#include "sheetwindow/EntryLimitValidator.h"
#include "sheetwindow/Fenetre1.h"

void Fenetre1::SelCellule(std::int64_t column, std::int64_t row)
{
  // A position outside the grid (a click beyond the last column or row) holds no cell.
  const std::shared_ptr<CCellule>& cell = sheet_->Data.At(row, column);
  if (!cell) {
    ShowInEntry({});
    saisie_->setFocus();
  } else if (cell->GetType() == TypeCellule::Texte || cell->GetType() == TypeCellule::Nombre) {
    ShowInEntry(
        QString::fromStdString(cell->GetType() == TypeCellule::Texte ? cell->GetNom() : cell->GetText(0)));
    saisie_->setFocus();
    saisie_->selectAll();
  } else {
    ShowInEntry({});
  }
  sheet_->EditCell(column, row);
}

void Fenetre1::ShowInEntry(const QString& text)
{
  // Shown whole, however long: what the field shows is what a commit stores.
  entryLimit_->AllowWhole(text);
  saisie_->setText(text);
}

void Fenetre1::ValidEdit()
{
  lastCommit_ = EntryCommit::Commit(*sheet_, saisie_->text().toStdString());
}

bool Fenetre1::Saisie_KeyDown(const QString& key, bool shift)
{
  if (key == "\r" || key == "\x03") {
    ValidEdit();
    sheet_->NextRangee();
  } else if (key == "\t") {
    ValidEdit();
    if (shift)
      sheet_->PrecColonne();
    else
      sheet_->NextColonne();
  } else {
    return false;
  }
  SelCellule(sheet_->xCell, sheet_->yCell);
  sheet_->Calcul();
  return true;
}

bool Fenetre1::Validation_MouseDown(std::int64_t, std::int64_t)
{
  ValidEdit();
  // A new cell in the slot: the palette must not go on editing the one that left the sheet.
  if (lastCommit_ == EntryCommit::Outcome::ReplacedCell) sheet_->EditCell(sheet_->xCell, sheet_->yCell);
  sheet_->Calcul();
  return false;
}

void Fenetre1::Tableau_ClickCell(std::int64_t column, std::int64_t row)
{
  SelCellule(column, row);
}
