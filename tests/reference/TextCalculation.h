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

  // As SheetCalculation::CalculCell: the number cells not yet calculated that the cell
  // reads are calculated first.
  bool CalculCell(std::int64_t row, std::int64_t column);
  // As SheetCalculation::Calcul. Marks the sheet calculated; asks for no repaint.
  void Calcul();

private:
  CTableau& sheet_;
};
