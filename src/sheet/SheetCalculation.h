#pragma once

#include <cstdint>
#include <vector>

#include "sheet/FormulaForm.h"

class CCellule;
class CTableau;

// The sheet's calculation over its cells' formula forms (ParameterTexts::Form): one cell
// from whatever the cells it reads hold now, or the whole sheet, each cell after the
// cells it reads. It gives what the text evaluator gives (TextCalculation).
class SheetCalculation
{
public:
  // A cell of Calcul's stack, waiting for a cell it reads.
  struct Waiting
  {
    CCellule* cell;
    // Where its evaluation stopped: in this parameter, at this read if it can go on there.
    FormulaForm::Suspension suspension;
    std::int32_t parameter = 0;
    // The look-up of its reads, when it stopped inside a bracket group or a call.
    std::uint32_t term = 0;
    bool lookingUp = false;
    bool failedBefore = false; // a parameter before the one it stopped in failed
  };
  // The stack's room, which the sheet keeps from one calculation to the next: taking fresh
  // pages for it each time costs as much as the chain that fills them. It holds at most
  // one entry for each cell of the sheet.
  using Stack = std::vector<Waiting>;

  // Calcul works in the given stack's room, or in a room of its own without one.
  explicit SheetCalculation(CTableau& sheet, Stack* stack = nullptr) : sheet_(sheet), stack_(stack) {}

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
  // A number cell not yet calculated that a waiting cell reads, and where it is.
  struct Pending
  {
    CCellule* cell = nullptr;
    FormulaForm::Cell at{};
  };

  // Evaluates the waiting cell from where it stopped, if it did. Returns the number cell
  // not yet calculated that it meets first, where it stops again; none once it is
  // calculated, its flags set.
  Pending Settle(Waiting& waiting);
  // The next number cell not yet calculated that the waiting cell's forms read, from its
  // cursor on; none when every read is settled.
  Pending NextNotCalculatedRead(Waiting& waiting) const;
  CCellule* NumberCellAt(std::int64_t row, std::int64_t column) const;

  // Calcul, with the stack's room.
  void Calcul(Stack& stack);

  CTableau& sheet_;
  Stack* stack_;
};
