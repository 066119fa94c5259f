#pragma once

#include <cstdint>

class CTableau;

// The sheet's calculation straight from the parameter texts through FormulaEvaluator,
// reading every text again each time: the reference for SheetCalculation, which the sheet
// uses and must give exactly what this gives (the tests and the formula fuzz target
// compare the two).
class TextCalculation
{
public:
  explicit TextCalculation(CTableau& sheet) : sheet_(sheet) {}

  bool CalculCell(std::int64_t row, std::int64_t column);
  // As SheetCalculation::Calcul, each cell evaluated up to the first cell it needs that is
  // not yet calculated, then to find every other one, then to compute. Marks the sheet
  // calculated; asks for no repaint.
  void Calcul();

private:
  CTableau& sheet_;
};
