#include "sheet/SheetCalculation.h"

#include <algorithm>
#include <vector>

#include "sheet/CTableau.h"

struct SheetCalculation::Waiting
{
  CCellule* cell;
  std::int32_t parameter; // where the look-up of its reads goes on
  std::uint32_t term;
  // Its evaluation met a cell not yet calculated: once (waitedOnce), then again
  // (lookingUp), after which its remaining reads are looked up in its forms.
  bool waitedOnce;
  bool lookingUp;
};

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

bool NotCalculated(const CCellule* cell)
{
  return !cell->bCalcul && !cell->bError;
}

} // namespace

bool SheetCalculation::CalculCell(std::int64_t row, std::int64_t column)
{
  const std::shared_ptr<CCellule>& cell = sheet_.Data.At(row, column);
  if (!cell || cell->GetType() == TypeCellule::Texte) return false;
  const bool failed = EvaluateParameters(*cell);
  cell->bCalcul = !failed;
  cell->bError = failed;
  return failed;
}

CCellule* SheetCalculation::NumberCellAt(std::int64_t row, std::int64_t column) const
{
  if (row < 1 || row > sheet_.NbRangees || column < 1 || column > sheet_.NbColonnes) return nullptr;
  const std::shared_ptr<CCellule>& cell = sheet_.Data.At(row, column);
  return cell && TypeOf(*cell) == TypeCellule::Nombre ? cell.get() : nullptr;
}

bool SheetCalculation::EvaluateParameters(CCellule& cell, CCellule** pending, std::int32_t* parameter)
{
  // As FormulaEvaluator::LectureCellule reads a cell, with or without pending reads.
  auto readCell = [this, pending](std::int64_t row, std::int64_t column, bool& err) {
    if (row < 1 || row > sheet_.NbRangees || column < 1 || column > sheet_.NbColonnes) {
      err = true;
      return 0.0;
    }
    const std::shared_ptr<CCellule>& read = sheet_.Data.At(row, column);
    if (!read || TypeOf(*read) != TypeCellule::Nombre) return 0.0;
    if (pending) {
      if (read->bCalcul && read->bError) { // waiting: the reference closes a cycle
        err = true;
        return 0.0;
      }
      if (!read->bCalcul && !read->bError) {
        *pending = read.get();
        err = true;
        return 0.0;
      }
    }
    if (!read->bCalcul) {
      err = true;
      return 0.0;
    }
    return read->GetValNum(0);
  };

  bool anyFailed = false;
  const std::int32_t count = ParameterCount(cell);
  for (std::int32_t i = 0; i < count; ++i) {
    bool failed = false;
    const double value = cell.Text.Form(static_cast<std::size_t>(i)).Evaluate(readCell, failed);
    if (pending && *pending) {
      *parameter = i;
      return true;
    }
    cell.SetValNum(failed ? 0.0 : value, i);
    anyFailed = anyFailed || failed;
  }
  return anyFailed;
}

CCellule* SheetCalculation::NextNotCalculatedRead(Waiting& waiting) const
{
  const CCellule& cell = *waiting.cell;
  const std::int32_t count = ParameterCount(cell);
  for (; waiting.parameter < count; ++waiting.parameter, waiting.term = 0) {
    const FormulaForm& form = cell.Text.Form(static_cast<std::size_t>(waiting.parameter));
    if (!form.ReadsCells()) continue;
    const std::span<const FormulaForm::Term> terms = form.Terms();
    while (waiting.term < terms.size()) {
      const FormulaForm::Term& term = terms[waiting.term++];
      if (term.operand != FormulaForm::Operand::Reference) continue;
      CCellule* read = NumberCellAt(term.cell.row, term.cell.column);
      if (read && NotCalculated(read)) return read;
    }
  }
  return nullptr;
}

void SheetCalculation::Calcul()
{
  sheet_.Data.ForEachCell([](std::int64_t, std::int64_t, const std::shared_ptr<CCellule>& cell) {
    if (TypeOf(*cell) == TypeCellule::Texte) return;
    cell->bCalcul = false;
    cell->bError = false;
  });

  // The stack keeps its room from one calculation to the next: a long chain needs a deep
  // one, and taking fresh pages for it each time would cost as much as the chain.
  static thread_local std::vector<Waiting> room;
  std::vector<Waiting>& stack = room;
  stack.clear();
  auto begin = [&stack](CCellule* cell) {
    cell->bCalcul = true;
    cell->bError = true;
    stack.push_back({cell, 0, 0, false, false});
  };
  // Evaluates a cell that waits; false when it met a cell not yet calculated, which then
  // waits above it.
  auto settle = [&](Waiting& waiting) {
    CCellule* pending = nullptr;
    std::int32_t parameter = 0;
    const bool failed = EvaluateParameters(*waiting.cell, &pending, &parameter);
    if (pending) {
      // Most cells wait for one cell at most: they are evaluated again when it is done.
      // Cells that wait again have their reads from that parameter on looked up.
      if (waiting.waitedOnce) {
        waiting.lookingUp = true;
        waiting.parameter = parameter;
        waiting.term = 0;
      }
      waiting.waitedOnce = true;
      begin(pending);
      return false;
    }
    waiting.cell->bCalcul = !failed;
    waiting.cell->bError = failed;
    return true;
  };
  sheet_.Data.ForEachCell([&](std::int64_t, std::int64_t, const std::shared_ptr<CCellule>& root) {
    if (TypeOf(*root) == TypeCellule::Texte || !NotCalculated(root.get())) return;
    root->bCalcul = true;
    root->bError = true;
    Waiting first{root.get(), 0, 0, false, false};
    if (settle(first)) return; // most cells read only cells already calculated
    stack.insert(stack.begin(), first);
    while (!stack.empty()) {
      Waiting& top = stack.back();
      if (top.lookingUp) {
        if (CCellule* read = NextNotCalculatedRead(top)) {
          begin(read);
          continue;
        }
      }
      if (settle(stack.back())) stack.pop_back();
    }
  });
}
