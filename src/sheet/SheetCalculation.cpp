#include "sheet/SheetCalculation.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "sheet/CTableau.h"
#include "sheet/GridMarks.h"
#include "sheet/NumberCellSlots.h"

namespace {

std::int32_t ParameterCount(const CCellule& cell)
{
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(cell.NbVal, 0, static_cast<std::int64_t>(cell.Text.size())));
}

// The type code as GetType gives it (no cell class overrides it), read without a call:
// the calculation asks it of every cell it visits and every cell it reads.
std::int32_t TypeOf(const CCellule& cell)
{
  return cell.Type;
}

// GetValNum(0) and SetValNum, which no cell class overrides either, without a call.
double FirstValueOf(const CCellule& cell)
{
  return cell.ValNum.empty() ? 0.0 : cell.ValNum.front();
}

void StoreValue(CCellule& cell, double value, std::int32_t i)
{
  if (static_cast<std::size_t>(i) < cell.ValNum.size()) cell.ValNum[static_cast<std::size_t>(i)] = value;
}

// The details of more waiting cells than this are given back after the calculation.
constexpr std::size_t kKeptDetails = 4096;

bool NotCalculated(const CCellule* cell)
{
  return !cell->bCalcul && !cell->bError;
}

// The number cells of a sheet too large or sparse for a table, read through its grid.
class GridNumberCells
{
public:
  explicit GridNumberCells(const CellGrid& grid) : grid_(grid) {}
  CCellule* At(std::int64_t row, std::int64_t column) const
  {
    const std::shared_ptr<CCellule>& cell = grid_.At(row, column);
    return cell && TypeOf(*cell) == TypeCellule::Nombre ? cell.get() : nullptr;
  }

private:
  const CellGrid& grid_;
};

} // namespace

bool SheetCalculation::CalculCell(std::int64_t row, std::int64_t column)
{
  const std::shared_ptr<CCellule>& cell = sheet_.Data.At(row, column);
  if (!cell || TypeOf(*cell) == TypeCellule::Texte) return false;
  KeptState own;
  KeptState& kept = kept_ ? *kept_ : own;
  kept.details.clear();
  // Read through the grid: a table of the sheet's number cells would cost the whole sheet.
  SettleWithReads(kept, GridNumberCells(sheet_.Data), *cell, [](FormulaForm::Cell) {});
  kept.stack.ShrinkToFirstChunk();
  return cell->bError;
}

template <class NumberCells>
SheetCalculation::Pending SheetCalculation::Settle(CCellule& cell, Progress& progress,
                                                   const NumberCells& numberCells)
{
  // As CTableau::LectureCellule reads a cell, but a number cell not yet calculated is a
  // pending read, the first of which ends the evaluation, and a waiting cell closes a cycle.
  Pending pending;
  auto readCell = [this, &numberCells, &pending](std::int64_t row, std::int64_t column, bool& err) {
    if (row < 1 || row > sheet_.NbRangees || column < 1 || column > sheet_.NbColonnes) {
      err = true;
      return 0.0;
    }
    CCellule* read = numberCells.At(row, column);
    if (!read) return 0.0;
    // A cell read for the first time is most often the next one to settle: its forms and
    // counts are asked for while its flags are.
    __builtin_prefetch(&read->Text);
    __builtin_prefetch(&read->NbVal);
    if (read->bCalcul && !read->bError) return FirstValueOf(*read);
    // Failed, or waiting (the reference closes a cycle), or not yet calculated.
    if (NotCalculated(read)) {
      pending.cell = read;
      pending.at = {static_cast<std::int32_t>(row), static_cast<std::int32_t>(column)};
    }
    err = true;
    return 0.0;
  };

  bool anyFailed = progress.failedBefore;
  const std::int32_t count = ParameterCount(cell);
  for (std::int32_t i = progress.parameter; i < count; ++i) {
    FormulaForm::Suspension stop;
    bool failed = false;
    const double value = progress.suspension.term
                             ? FormulaForm::Resume(progress.suspension, readCell, failed, &stop)
                             : cell.Text.Form(static_cast<std::size_t>(i), static_cast<std::size_t>(count))
                                   .Evaluate(readCell, failed, &stop);
    progress.suspension = {};
    if (pending.cell) {
      progress.parameter = i;
      progress.failedBefore = anyFailed;
      if (stop.term) {
        progress.suspension = stop;
      } else {
        // Stopped inside a group or a call: its reads from this parameter on are looked
        // up, and it is evaluated again from this parameter once they are settled.
        progress.lookingUp = true;
        progress.lookupParameter = i;
        progress.term = 0;
      }
      return pending;
    }
    StoreValue(cell, failed ? 0.0 : value, i);
    anyFailed = anyFailed || failed;
  }
  cell.bCalcul = !anyFailed;
  cell.bError = anyFailed;
  return {};
}

template <class NumberCells>
SheetCalculation::Pending SheetCalculation::NextNotCalculatedRead(const CCellule& cell, Progress& progress,
                                                                  const NumberCells& numberCells) const
{
  const std::int32_t count = ParameterCount(cell);
  for (std::int32_t& i = progress.lookupParameter; i < count; ++i, progress.term = 0) {
    const FormulaForm& form = cell.Text.Form(static_cast<std::size_t>(i), static_cast<std::size_t>(count));
    const std::span<const FormulaForm::Term> terms = form.Terms();
    while (progress.term < terms.size()) {
      const FormulaForm::Term& term = terms[progress.term++];
      if (term.operand != FormulaForm::Operand::Reference) continue;
      if (term.cell.row > sheet_.NbRangees || term.cell.column > sheet_.NbColonnes) continue;
      CCellule* read = numberCells.At(term.cell.row, term.cell.column);
      if (read && NotCalculated(read)) return {read, term.cell};
    }
  }
  progress.lookingUp = false;
  return {};
}

void SheetCalculation::Stack::NextChunk()
{
  if (top_ != nullptr) ++chunk_; // a full chunk; none before the first push
  if (chunk_ == chunks_.size()) chunks_.push_back(std::make_unique<Waiting[]>(kChunk));
  begin_ = chunks_[chunk_].get();
  end_ = begin_ + kChunk;
  top_ = begin_;
}

void SheetCalculation::Stack::PreviousChunk()
{
  --chunk_;
  begin_ = chunks_[chunk_].get();
  end_ = begin_ + kChunk;
  top_ = end_;
}

void SheetCalculation::Stack::ShrinkToFirstChunk()
{
  if (chunks_.size() > 1) chunks_.resize(1);
}

void SheetCalculation::Calcul()
{
  if (kept_) {
    Calcul(*kept_);
  } else {
    KeptState kept;
    Calcul(kept);
  }
}

void SheetCalculation::Calcul(KeptState& kept)
{
  const CellGrid& grid = sheet_.Data;
  NumberCellSlots slots(grid.Rows(), grid.Columns(), grid.Count());
  std::int64_t cells = 0;
  std::int64_t toCalculate = 0;
  grid.ForEachCell([&](std::int64_t row, std::int64_t column, const std::shared_ptr<CCellule>& cell) {
    ++cells;
    const std::int32_t type = TypeOf(*cell);
    if (type == TypeCellule::Texte) return;
    ++toCalculate;
    cell->bCalcul = false;
    cell->bError = false;
    if (type == TypeCellule::Nombre && slots.Wanted()) slots.Add(row, column, cell.get());
  });
  if (slots.Made()) {
    CalculCleared(kept, slots, cells, toCalculate);
  } else {
    CalculCleared(kept, GridNumberCells(grid), cells, toCalculate);
  }
}

template <class NumberCells, class SettledRead>
void SheetCalculation::SettleWithReads(KeptState& kept, const NumberCells& numberCells, CCellule& root,
                                       SettledRead&& settledRead)
{
  Stack& stack = kept.stack;
  std::vector<Progress>& details = kept.details;
  // The cell below the top of the stack waits for the top's cell, which is there.
  auto waitedFor = [&](const Waiting& below) {
    return below.reference ? below.reference->cell : details.back().waitsFor;
  };
  auto push = [&](CCellule* cell, const Progress& progress) {
    const FormulaForm::Suspension& at = progress.suspension;
    const bool plain = at.term && progress.parameter == 0 && !progress.failedBefore && !progress.lookingUp &&
                       std::bit_cast<std::uint64_t>(at.sum) == std::bit_cast<std::uint64_t>(0.0) &&
                       std::bit_cast<std::uint64_t>(at.product) == std::bit_cast<std::uint64_t>(1.0);
    if (!plain) details.push_back(progress);
    stack.push({cell, plain ? at.term : nullptr});
  };
  auto pop = [&](CCellule*& cell, Progress& progress) {
    const Waiting& top = stack.back();
    cell = top.cell;
    if (top.reference) {
      progress = {};
      progress.suspension = {top.reference, 0.0, 1.0};
    } else {
      progress = details.back();
      details.pop_back();
    }
    stack.pop();
  };
  // Going back up a long chain, the cells below are far in memory: their lines are asked
  // for some steps ahead, the values' own a few steps later, once their cell has come.
  constexpr std::size_t kCellAhead = 16;
  constexpr std::size_t kValuesAhead = 8;
  auto prefetchBelow = [&]() {
    const std::size_t n = stack.size();
    if (n > kCellAhead) {
      const Waiting& far = stack.Below(kCellAhead);
      __builtin_prefetch(&far.cell->bCalcul, 1);
      __builtin_prefetch(&far.cell->ValNum, 1);
      __builtin_prefetch(&far.cell->NbVal);
      __builtin_prefetch(far.reference);
    }
    if (n > kValuesAhead) __builtin_prefetch(stack.Below(kValuesAhead).cell->ValNum.data(), 1);
  };

  root.bCalcul = true;
  root.bError = true;
  CCellule* cell = &root;
  Progress progress;
  Pending pending = Settle(root, progress, numberCells);
  // Most cells read only cells already calculated.
  while (pending.cell || !stack.empty()) {
    if (pending.cell) {
      progress.waitsFor = pending.at;
      push(cell, progress);
      cell = pending.cell;
      progress = {};
      cell->bCalcul = true;
      cell->bError = true;
    } else {
      // Settled: the cell below goes on.
      settledRead(waitedFor(stack.back()));
      pop(cell, progress);
      prefetchBelow();
      if (progress.lookingUp) {
        pending = NextNotCalculatedRead(*cell, progress, numberCells);
        if (pending.cell) continue;
      }
    }
    pending = Settle(*cell, progress, numberCells);
  }
}

template <class NumberCells>
void SheetCalculation::CalculCleared(KeptState& kept, const NumberCells& numberCells, std::int64_t cells,
                                     std::int64_t toCalculate)
{
  // The cells that waited on the stack, settled ahead of the sweep in reading order, which
  // passes them without reading them again.
  GridMarks settled(sheet_.Data.Rows(), sheet_.Data.Columns(), cells);
  Stack& stack = kept.stack;
  std::vector<Progress>& details = kept.details;
  details.clear();
  std::vector<FormulaForm::Cell>& order = kept.nextOrder;
  order.clear();
  order.reserve(static_cast<std::size_t>(toCalculate));

  // A cell read on the stack is settled ahead of the sweep: noted in the order and marked.
  auto settledRead = [&](FormulaForm::Cell at) {
    order.push_back(at);
    settled.Mark(at.row, at.column);
  };
  auto calculate = [&](CCellule* root, FormulaForm::Cell rootAt) {
    SettleWithReads(kept, numberCells, *root, settledRead);
    order.push_back(rootAt);
  };

  // The last order first: the cells whose places still hold a cell to calculate.
  for (const FormulaForm::Cell at : kept.order) {
    if (static_cast<std::int64_t>(order.size()) == toCalculate) break;
    CCellule* cell = sheet_.Data.At(at.row, at.column).get();
    if (cell && TypeOf(*cell) != TypeCellule::Texte && NotCalculated(cell)) calculate(cell, at);
  }
  // Then whatever is left, in reading order.
  if (static_cast<std::int64_t>(order.size()) < toCalculate) {
    sheet_.Data.ForEachCell([&](std::int64_t row, std::int64_t column,
                                const std::shared_ptr<CCellule>& root) {
      if (settled.Marked(row, column) || TypeOf(*root) == TypeCellule::Texte || !NotCalculated(root.get()))
        return;
      calculate(root.get(), {static_cast<std::int32_t>(row), static_cast<std::int32_t>(column)});
    });
  }
  std::swap(kept.order, kept.nextOrder);
  // The next calculations take the cells in their order and wait little: the room of a long
  // chain is given back rather than kept beside the sheet.
  stack.ShrinkToFirstChunk();
  if (details.capacity() > kKeptDetails) std::vector<Progress>().swap(details);
}
