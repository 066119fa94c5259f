// Selection and entry: showing a cell in the entry field and committing what was typed.
#include <QLineEdit>

#include "sheet/CTableau.h"
#include "sheetwindow/Fenetre1.h"

void Fenetre1::SelCellule(std::int64_t column, std::int64_t row)
{
  // A position outside the grid (a click beyond the last column or row) holds no cell.
  const std::shared_ptr<CCellule>& cell = sheet_->Data.At(row, column);
  if (!cell) {
    saisie_->clear();
    saisie_->setFocus();
  } else if (cell->GetType() == TypeCellule::Texte || cell->GetType() == TypeCellule::Nombre) {
    const std::string text = cell->GetType() == TypeCellule::Texte ? cell->GetNom() : cell->GetText(0);
    saisie_->setText(QString::fromStdString(text));
    saisie_->setFocus();
    saisie_->selectAll();
  } else {
    saisie_->clear();
  }
  sheet_->EditCell(column, row);
}

void Fenetre1::ValidEdit() {}

bool Fenetre1::Saisie_KeyDown(const QString&, bool)
{
  return false;
}

bool Fenetre1::Validation_MouseDown(std::int64_t, std::int64_t)
{
  return false;
}

void Fenetre1::Tableau_ClickCell(std::int64_t column, std::int64_t row)
{
  SelCellule(column, row);
}
