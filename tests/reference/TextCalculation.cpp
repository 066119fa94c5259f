#include "reference/TextCalculation.h"

#include <vector>

#include "reference/FormulaEvaluator.h"
#include "sheet/CTableau.h"

namespace {

bool NotCalculated(const CCellule* cell)
{
  return !cell->bCalcul && !cell->bError;
}

// Calculates root after every number cell not yet calculated that it reads, and what those
// read in turn: each cell evaluated up to the first cell it needs that is not yet
// calculated, then to find every other one, then to compute. While a cell waits its flags
// are (True, True): a read of it closes a cycle.
void SettleWithReads(CTableau& sheet, CCellule* root)
{
  struct Waiting
  {
    CCellule* cell;
    std::size_t firstRead; // its reads of cells not yet calculated: pendingReads[firstRead, ...)
    std::size_t nextRead;
    bool started; // evaluated once already
  };
  std::vector<Waiting> stack;
  FormulaEvaluator::PendingReads pending;
  std::vector<CCellule*>& pendingReads = pending.cells;
  FormulaEvaluator evaluator(sheet, &pending);
  auto begin = [&](CCellule* cell) {
    cell->bCalcul = true;
    cell->bError = true;
    stack.push_back({cell, pendingReads.size(), pendingReads.size(), false});
  };

  begin(root);
  while (!stack.empty()) {
    Waiting& top = stack.back();
    if (top.nextRead < pendingReads.size()) {
      CCellule* read = pendingReads[top.nextRead++];
      if (NotCalculated(read)) begin(read);
      continue;
    }
    // Every cell it was waiting for is settled: calculate it.
    pendingReads.resize(top.firstRead);
    pending.stopAtFirst = !top.started;
    top.started = true;
    const bool failed = evaluator.EvaluateParameters(*top.cell);
    if (pendingReads.size() > top.firstRead) {
      top.nextRead = top.firstRead;
      continue;
    }
    top.cell->bCalcul = !failed;
    top.cell->bError = failed;
    stack.pop_back();
  }
}

} // namespace

bool TextCalculation::CalculCell(std::int64_t row, std::int64_t column)
{
  const std::shared_ptr<CCellule>& cell = sheet_.Data.At(row, column);
  if (!cell || cell->GetType() == TypeCellule::Texte) return false;
  SettleWithReads(sheet_, cell.get());
  return cell->bError;
}

void TextCalculation::Calcul()
{
  sheet_.Data.ForEachCell([](std::int64_t, std::int64_t, const std::shared_ptr<CCellule>& cell) {
    if (cell->GetType() == TypeCellule::Texte) return;
    cell->bCalcul = false;
    cell->bError = false;
  });
  sheet_.Data.ForEachCell([&](std::int64_t, std::int64_t, const std::shared_ptr<CCellule>& root) {
    if (root->GetType() == TypeCellule::Texte || !NotCalculated(root.get())) return;
    SettleWithReads(sheet_, root.get());
  });
  sheet_.bCalcul = true;
}
