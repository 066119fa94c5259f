#pragma once

#include <cstdint>

class CCellule;
class CTableau;

// The sheet's calculation over its cells' formula forms (ParameterTexts::Form): one cell
// from whatever the cells it reads hold now, or the whole sheet, each cell after the
// cells it reads. It gives what the text evaluator gives (TextCalculation).
class SheetCalculation
{
public:
  explicit SheetCalculation(CTableau& sheet) : sheet_(sheet) {}

  // True when a parameter failed; nothing for an empty slot, a text cell or a position
  // outside the grid.
  bool CalculCell(std::int64_t row, std::int64_t column);

  // Every number and shape cell, each once the number cells it reads are calculated. A
  // cell whose evaluation meets a number cell not yet calculated stops there and waits on
  // an explicit stack, its remaining reads are looked up in its forms, and the cells it
  // waits for are calculated first; then it is evaluated once more, completely. So a long
  // chain laid against the reading order costs no deep recursion and no more sweeps.
  //
  // While a cell waits its flags are (True, True), a pair no cell holds at rest: a formula
  // that reads such a cell closes a cycle of references, and fails.
  void Calcul();

private:
  struct Waiting;

  // Evaluates every parameter into the cell's values, 0 for a failed one; true when one
  // failed. In the whole-sheet calculation (pending given), a read of a number cell not
  // yet calculated ends the evaluation: that cell goes to *pending and the parameter's
  // index to *parameter.
  bool EvaluateParameters(CCellule& cell, CCellule** pending = nullptr, std::int32_t* parameter = nullptr);
  // The next number cell not yet calculated that the waiting cell's forms read, from its
  // cursor on; none when every read is settled.
  CCellule* NextNotCalculatedRead(Waiting& waiting) const;
  CCellule* NumberCellAt(std::int64_t row, std::int64_t column) const;

  CTableau& sheet_;
};
