#pragma once

#include <cstdint>
#include <vector>

#include "sheet/FormulaForm.h"

class CCellule;
class CTableau;

// The sheet's calculation over its cells' formula forms (ParameterTexts::Form): one cell
// from whatever the cells it reads hold now, or the whole sheet, each cell after the
// cells it reads. It gives what an evaluation straight from the texts gives, cell for
// cell and bit for bit (the tests check it against one).
class SheetCalculation
{
public:
  // A cell of Calcul's stack, waiting for a cell it reads.
  struct Waiting
  {
    CCellule* cell;
    FormulaForm::Cell at;
    // Where its evaluation stopped: in this parameter, at this read if it can go on there.
    FormulaForm::Suspension suspension;
    std::int32_t parameter = 0;
    // The look-up of its reads, when it stopped inside a bracket group or a call: the
    // parameter and the term it has come to.
    std::int32_t lookupParameter = 0;
    std::uint32_t term = 0;
    bool lookingUp = false;
    bool failedBefore = false; // a parameter before the one it stopped in failed
  };
  // What the sheet keeps from one calculation to the next.
  struct KeptState
  {
    // The stack's room, kept while it is small; the room of a long chain (one entry for
    // each cell) is given back after the calculation, whose order then spares the next
    // calculations most waiting.
    std::vector<Waiting> stack;
    // The places of the cells in the order the last calculation settled them, each after
    // the cells it reads, and the room of the next order.
    std::vector<FormulaForm::Cell> order;
    std::vector<FormulaForm::Cell> nextOrder;
  };

  // Calcul works in the given kept state, or in a state of its own without one.
  explicit SheetCalculation(CTableau& sheet, KeptState* kept = nullptr) : sheet_(sheet), kept_(kept) {}

  // True when a parameter failed; nothing for an empty slot, a text cell or a position
  // outside the grid.
  bool CalculCell(std::int64_t row, std::int64_t column);

  // Every number and shape cell, each once the number cells it reads are calculated. A
  // cell whose evaluation meets a number cell not yet calculated stops there and waits on
  // an explicit stack while that cell is calculated; then its evaluation goes on from the
  // read where it stopped. So a long chain laid against the reading order costs no deep
  // recursion, no more sweeps, and no evaluation twice.
  //
  // The cells are taken in the order the last calculation settled them, then any cell
  // not settled yet in reading order: a sheet calculated again after an edit finds most
  // reads already calculated, whichever way its chains run. The order changes no result:
  // every cell is calculated after the cells it reads, and every cell of a cycle fails.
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

  void Calcul(KeptState& kept);

  CTableau& sheet_;
  KeptState* kept_;
};
