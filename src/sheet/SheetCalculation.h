#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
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
  // Where a cell's evaluation stands while it waits for a cell it reads.
  struct Progress
  {
    // Where its evaluation stopped: in this parameter, at this read if it can go on there.
    FormulaForm::Suspension suspension;
    std::int32_t parameter = 0;
    // The look-up of its reads, when it stopped inside a bracket group or a call: the
    // parameter and the term it has come to.
    std::int32_t lookupParameter = 0;
    std::uint32_t term = 0;
    bool lookingUp = false;
    bool failedBefore = false; // a parameter before the one it stopped in failed
    FormulaForm::Cell waitsFor{};
  };
  // A cell of Calcul's stack, in 16 bytes: most cells of a long chain stop at a reference
  // of their first parameter with nothing summed yet, and the reference alone says both
  // where they go on and which cell they wait for. Any other progress lies on a stack of
  // its own, the details.
  struct Waiting
  {
    CCellule* cell;
    const FormulaForm::Term* reference; // none: its progress is the details' top
  };
  // Calcul's stack in chunks that stay where they are: its room grows with the chain, a
  // chunk at a time, and is never copied.
  class Stack
  {
  public:
    Stack() = default;
    // A stack moved from is left empty, with no chunk: its cursor does not point into the
    // chunks it gave away.
    Stack(Stack&& other) noexcept { *this = std::move(other); }
    Stack& operator=(Stack&& other) noexcept
    {
      chunks_ = std::exchange(other.chunks_, {});
      chunk_ = std::exchange(other.chunk_, 0);
      size_ = std::exchange(other.size_, 0);
      begin_ = std::exchange(other.begin_, nullptr);
      end_ = std::exchange(other.end_, nullptr);
      top_ = std::exchange(other.top_, nullptr);
      return *this;
    }

    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }
    void push(const Waiting& waiting)
    {
      if (top_ == end_) NextChunk();
      *top_++ = waiting;
      ++size_;
    }
    void pop()
    {
      --size_;
      if (--top_ == begin_ && size_ != 0) PreviousChunk();
    }
    const Waiting& back() const { return top_[-1]; }
    // The entry that many below the top, which must be there.
    const Waiting& Below(std::size_t depth) const
    {
      const std::size_t i = size_ - 1 - depth;
      return static_cast<std::size_t>(top_ - begin_) > depth ? top_[-1 - static_cast<std::ptrdiff_t>(depth)]
                                                             : chunks_[i / kChunk][i % kChunk];
    }
    // Gives back every chunk but the first: the room of a long chain is not kept.
    void ShrinkToFirstChunk();

  private:
    static constexpr std::size_t kChunk = 4096;
    void NextChunk();
    void PreviousChunk();

    std::vector<std::unique_ptr<Waiting[]>> chunks_;
    std::size_t chunk_ = 0; // the chunk of the top, begin_ to end_
    std::size_t size_ = 0;
    Waiting* begin_ = nullptr;
    Waiting* end_ = nullptr;
    Waiting* top_ = nullptr; // past the top entry
  };
  // What the sheet keeps from one calculation to the next.
  struct KeptState
  {
    // The stack's first chunk and the details' room, kept while it is small.
    Stack stack;
    std::vector<Progress> details;
    // The places of the cells in the order the last calculation settled them, each after
    // the cells it reads, and the room of the next order.
    std::vector<FormulaForm::Cell> order;
    std::vector<FormulaForm::Cell> nextOrder;
  };

  // The calculations work in the given kept state, or in a state of their own without one.
  explicit SheetCalculation(CTableau& sheet, KeptState* kept = nullptr) : sheet_(sheet), kept_(kept) {}

  // One cell on its own: a number cell it reads that is not calculated yet (read from a
  // document, or edited since) is calculated first, with what that one reads in turn, as
  // Calcul does; a calculated cell is read as it stands, a failed one fails the read. True
  // when a parameter failed; nothing for an empty slot, a text cell or a position outside
  // the grid.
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

  // numberCells.At(row, column) gives the number cell at a place of the grid, or none: a
  // table of them (NumberCellSlots), or the grid itself for a sheet too large or sparse.

  // Evaluates the waiting cell from where it stopped, if it did. Returns the number cell
  // not yet calculated that it meets first, where it stops again; none once it is
  // calculated, its flags set.
  template <class NumberCells>
  Pending Settle(CCellule& cell, Progress& progress, const NumberCells& numberCells);
  // The next number cell not yet calculated that the waiting cell's forms read, from its
  // cursor on; none when every read is settled.
  template <class NumberCells>
  Pending NextNotCalculatedRead(const CCellule& cell, Progress& progress,
                                const NumberCells& numberCells) const;

  // Calculates root, each number cell not yet calculated that it reads first, and what
  // those read in turn, on the stack; settledRead(place) hears of each read cell settled.
  template <class NumberCells, class SettledRead>
  void SettleWithReads(KeptState& kept, const NumberCells& numberCells, CCellule& root,
                       SettledRead&& settledRead);

  void Calcul(KeptState& kept);
  // Calcul once every cell to calculate has its flags cleared.
  template <class NumberCells>
  void CalculCleared(KeptState& kept, const NumberCells& numberCells, std::int64_t cells,
                     std::int64_t toCalculate);

  CTableau& sheet_;
  KeptState* kept_;
};
