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
  // an explicit stack while that cell is calculated; then its evaluation goes on from the
  // read where it stopped. So a long chain laid against the reading order costs no deep
  // recursion, no more sweeps, and no evaluation twice.
  //
  // While a cell waits its flags are (True, True), a pair no cell holds at rest: a formula
  // that reads such a cell closes a cycle of references, and fails.
  void Calcul();

private:
  struct Waiting;

  // Evaluates the waiting cell from where it stopped, if it did. Returns the number cell
  // not yet calculated that it meets first, where it stops again; none once it is
  // calculated, its flags set.
  CCellule* Settle(Waiting& waiting);
  // The next number cell not yet calculated that the waiting cell's forms read, from its
  // cursor on; none when every read is settled.
  CCellule* NextNotCalculatedRead(Waiting& waiting) const;
  CCellule* NumberCellAt(std::int64_t row, std::int64_t column) const;

  CTableau& sheet_;
};
