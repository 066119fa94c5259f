#include "sheet/CTableau.h"
#include "sheet/FormulaEvaluator.h"
#include "sheet/SheetCalculation.h"

bool CTableau::CalculCell(std::int64_t row, std::int64_t column)
{
  return SheetCalculation(*this).CalculCell(row, column);
}

double CTableau::EvalBlocElem(std::string_view s, bool& err) const
{
  return FormulaEvaluator(*this).EvalBlocElem(s, err);
}

double CTableau::EvalExpNum(std::string_view s, bool& err) const
{
  return FormulaEvaluator(*this).EvalExpNum(s, err);
}

double CTableau::LectureCellule(std::int64_t row, std::int64_t column, bool& err) const
{
  return FormulaEvaluator(*this).LectureCellule(row, column, err);
}

std::string CTableau::LectureFonction(std::string_view s, std::int64_t& pos) const
{
  return std::string(FormulaEvaluator::LectureFonction(s, pos));
}

std::string CTableau::LectureParent(std::string_view s, std::int64_t& pos) const
{
  return std::string(FormulaEvaluator::LectureParent(s, pos));
}

double CTableau::EvalFonction(std::string_view s, bool& err) const
{
  return FormulaEvaluator(*this).EvalFonction(s, err);
}

void CTableau::Calcul()
{
  SheetCalculation(*this, &calculationState_).Calcul();
  bCalcul = true;
  RequestRepaint();
}
