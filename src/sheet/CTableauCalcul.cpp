#include "sheet/CTableau.h"
#include "sheet/FormulaForms.h"
#include "sheet/FormulaText.h"
#include "sheet/SheetCalculation.h"

// The formula engine's operations on texts read each text once into a form and evaluate
// the form: the program has one reader of formulas, the one the calculation uses.

namespace {

// A form's reads of cells, as LectureCellule gives them.
auto CellsOf(const CTableau& sheet)
{
  return [&sheet](std::int64_t row, std::int64_t column, bool& err) {
    return sheet.LectureCellule(row, column, err);
  };
}

} // namespace

bool CTableau::CalculCell(std::int64_t row, std::int64_t column)
{
  return SheetCalculation(*this, &calculationState_).CalculCell(row, column);
}

double CTableau::EvalBlocElem(std::string_view s, bool& err) const
{
  return FormulaForms::ReadOne(s, FormulaForms::Reading::Operand)[0].EvaluateAlone(CellsOf(*this), err);
}

double CTableau::EvalExpNum(std::string_view s, bool& err) const
{
  return FormulaForms::ReadOne(s, FormulaForms::Reading::Formula)[0].Evaluate(CellsOf(*this), err);
}

double CTableau::LectureCellule(std::int64_t row, std::int64_t column, bool& err) const
{
  err = false;
  if (row < 1 || row > NbRangees || column < 1 || column > NbColonnes) {
    err = true;
    return 0;
  }
  const std::shared_ptr<CCellule>& cell = Data.At(row, column);
  if (!cell || cell->GetType() != TypeCellule::Nombre) return 0;
  if (!cell->bCalcul) {
    err = true;
    return 0;
  }
  return cell->GetValNum(0);
}

std::string CTableau::LectureFonction(std::string_view s, std::int64_t& pos) const
{
  return std::string(FormulaText::ReadCall(s, pos));
}

std::string CTableau::LectureParent(std::string_view s, std::int64_t& pos) const
{
  return std::string(FormulaText::ReadGroup(s, pos));
}

double CTableau::EvalFonction(std::string_view s, bool& err) const
{
  return FormulaForms::ReadOne(s, FormulaForms::Reading::Call)[0].EvaluateAlone(CellsOf(*this), err);
}

void CTableau::Calcul()
{
  SheetCalculation(*this, &calculationState_).Calcul();
  bCalcul = true;
  RequestRepaint();
}
