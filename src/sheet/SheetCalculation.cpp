#include "sheet/SheetCalculation.h"

#include <algorithm>
#include <vector>

#include "sheet/CTableau.h"
#include "sheet/GridMarks.h"

namespace {

std::int32_t ParameterCount(const CCellule& cell)
{
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(cell.NbVal, 0, static_cast<std::int64_t>(cell.Text.size())));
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

bool NotCalculated(const CCellule* cell)
{
  return !cell->bCalcul && !cell->bError;
}

} // namespace

bool SheetCalculation::CalculCell(std::int64_t row, std::int64_t column)
{
  const std::shared_ptr<CCellule>& cell = sheet_.Data.At(row, column);
  if (!cell || cell->GetType() == TypeCellule::Texte) return false;
  auto readCell = [this](std::int64_t r, std::int64_t c, bool& err) { return sheet_.LectureCellule(r, c, err); };
  bool anyFailed = false;
  const std::int32_t count = ParameterCount(*cell);
  for (std::int32_t i = 0; i < count; ++i) {
    bool failed = false;
    const double value = cell->Text.Form(static_cast<std::size_t>(i), static_cast<std::size_t>(count)).Evaluate(readCell, failed);
    cell->SetValNum(failed ? 0.0 : value, i);
    anyFailed = anyFailed || failed;
  }
  cell->bCalcul = !anyFailed;
  cell->bError = anyFailed;
  return anyFailed;
}

CCellule* SheetCalculation::NumberCellAt(std::int64_t row, std::int64_t column) const
{
  if (row < 1 || row > sheet_.NbRangees || column < 1 || column > sheet_.NbColonnes) return nullptr;
  const std::shared_ptr<CCellule>& cell = sheet_.Data.At(row, column);
  return cell && TypeOf(*cell) == TypeCellule::Nombre ? cell.get() : nullptr;
}

SheetCalculation::Pending SheetCalculation::Settle(Waiting& waiting)
{
  // As CTableau::LectureCellule reads a cell, but a number cell not yet calculated is a
  // pending read, the first of which ends the evaluation, and a waiting cell closes a cycle.
  Pending pending;
  auto readCell = [this, &pending](std::int64_t row, std::int64_t column, bool& err) {
    if (row < 1 || row > sheet_.NbRangees || column < 1 || column > sheet_.NbColonnes) {
      err = true;
      return 0.0;
    }
    const std::shared_ptr<CCellule>& read = sheet_.Data.At(row, column);
    if (!read || TypeOf(*read) != TypeCellule::Nombre) return 0.0;
    if (read->bCalcul && !read->bError) return FirstValueOf(*read);
    // Failed, or waiting (the reference closes a cycle), or not yet calculated.
    if (NotCalculated(read.get())) {
      pending.cell = read.get();
      pending.at = {static_cast<std::int32_t>(row), static_cast<std::int32_t>(column)};
    }
    err = true;
    return 0.0;
  };

  CCellule& cell = *waiting.cell;
  bool anyFailed = waiting.failedBefore;
  const std::int32_t count = ParameterCount(cell);
  for (std::int32_t i = waiting.parameter; i < count; ++i) {
    FormulaForm::Suspension stop;
    bool failed = false;
    const double value =
        waiting.suspension.term
            ? FormulaForm::Resume(waiting.suspension, readCell, failed, &stop)
            : cell.Text.Form(static_cast<std::size_t>(i), static_cast<std::size_t>(count)).Evaluate(readCell, failed, &stop);
    waiting.suspension = {};
    if (pending.cell) {
      waiting.parameter = i;
      waiting.failedBefore = anyFailed;
      if (stop.term) {
        waiting.suspension = stop;
      } else {
        // Stopped inside a group or a call: its reads from this parameter on are looked
        // up, and it is evaluated again from this parameter once they are settled.
        waiting.lookingUp = true;
        waiting.lookupParameter = i;
        waiting.term = 0;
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

SheetCalculation::Pending SheetCalculation::NextNotCalculatedRead(Waiting& waiting) const
{
  const CCellule& cell = *waiting.cell;
  const std::int32_t count = ParameterCount(cell);
  for (std::int32_t& i = waiting.lookupParameter; i < count; ++i, waiting.term = 0) {
    const FormulaForm& form = cell.Text.Form(static_cast<std::size_t>(i), static_cast<std::size_t>(count));
    const std::span<const FormulaForm::Term> terms = form.Terms();
    while (waiting.term < terms.size()) {
      const FormulaForm::Term& term = terms[waiting.term++];
      if (term.operand != FormulaForm::Operand::Reference) continue;
      CCellule* read = NumberCellAt(term.cell.row, term.cell.column);
      if (read && NotCalculated(read)) return {read, term.cell};
    }
  }
  waiting.lookingUp = false;
  return {};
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
  std::int64_t cells = 0;
  std::int64_t toCalculate = 0;
  sheet_.Data.ForEachCell([&](std::int64_t, std::int64_t, const std::shared_ptr<CCellule>& cell) {
    ++cells;
    if (TypeOf(*cell) == TypeCellule::Texte) return;
    ++toCalculate;
    cell->bCalcul = false;
    cell->bError = false;
  });

  // The cells that waited on the stack, settled ahead of the sweep in reading order, which
  // passes them without reading them again.
  GridMarks settled(sheet_.Data.Rows(), sheet_.Data.Columns(), cells);
  std::vector<Waiting>& stack = kept.stack;
  stack.clear();
  std::vector<FormulaForm::Cell>& order = kept.nextOrder;
  order.clear();
  order.reserve(static_cast<std::size_t>(toCalculate));
  // A stack that outgrows a short chain takes at once the room of one entry for each cell.
  constexpr std::size_t kShortChain = 4096;
  auto wait = [&](const Pending& read) {
    read.cell->bCalcul = true;
    read.cell->bError = true;
    // A cell waits at most once: room for every cell rather than a copy each time it doubles.
    if (stack.size() == stack.capacity()) {
      stack.reserve(stack.size() < kShortChain ? kShortChain : static_cast<std::size_t>(cells));
    }
    stack.push_back(Waiting{read.cell, read.at, {}});
    settled.Mark(read.at.row, read.at.column);
  };
  auto calculate = [&](CCellule* root, FormulaForm::Cell at) {
    root->bCalcul = true;
    root->bError = true;
    Waiting first{root, at, {}};
    Pending pending = Settle(first);
    if (!pending.cell) { // most cells read only cells already calculated
      order.push_back(at);
      return;
    }
    stack.push_back(first);
    wait(pending);
    while (!stack.empty()) {
      Waiting& top = stack.back();
      if (top.lookingUp) {
        if (Pending read = NextNotCalculatedRead(top); read.cell) {
          wait(read);
          continue;
        }
      }
      if (Pending read = Settle(stack.back()); read.cell) {
        wait(read);
      } else {
        order.push_back(stack.back().at);
        stack.pop_back();
      }
    }
  };

  // The last order first: the cells whose places still hold a cell to calculate.
  for (const FormulaForm::Cell at : kept.order) {
    if (static_cast<std::int64_t>(order.size()) == toCalculate) break;
    CCellule* cell = sheet_.Data.At(at.row, at.column).get();
    if (cell && TypeOf(*cell) != TypeCellule::Texte && NotCalculated(cell)) calculate(cell, at);
  }
  // Then whatever is left, in reading order.
  if (static_cast<std::int64_t>(order.size()) < toCalculate) {
    sheet_.Data.ForEachCell([&](std::int64_t row, std::int64_t column, const std::shared_ptr<CCellule>& root) {
      if (settled.Marked(row, column) || TypeOf(*root) == TypeCellule::Texte || !NotCalculated(root.get())) return;
      calculate(root.get(), {static_cast<std::int32_t>(row), static_cast<std::int32_t>(column)});
    });
  }
  std::swap(kept.order, kept.nextOrder);
  // The next calculations take the cells in their order and wait little: the room of a long
  // chain is given back rather than kept beside the sheet.
  if (stack.capacity() > kShortChain) std::vector<Waiting>().swap(stack);
}
