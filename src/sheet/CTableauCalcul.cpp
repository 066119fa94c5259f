#include <vector>

#include "sheet/CTableau.h"
#include "sheet/FormulaEvaluator.h"

bool CTableau::CalculCell(std::int64_t row, std::int64_t column)
{
  const std::shared_ptr<CCellule>& cell = Data.At(row, column);
  if (!cell || cell->GetType() == TypeCellule::Texte) return false;
  const bool failed = FormulaEvaluator(*this).EvaluateParameters(*cell);
  cell->bCalcul = !failed;
  cell->bError = failed;
  return failed;
}

double CTableau::EvalBlocElem(std::string_view s, bool& err) const
{
  return FormulaEvaluator(*this).EvalBlocElem(s, err);
}

double CTableau::EvalExpNum(std::string_view s, bool& err) const
{
  return FormulaEvaluator(*this).EvalExpNum(s, err);
}

double CTableau::LectureCellule(std::int64_t row, std::int64_t column, bool& err) const
{
  return FormulaEvaluator(*this).LectureCellule(row, column, err);
}

std::string CTableau::LectureFonction(std::string_view s, std::int64_t& pos) const
{
  return std::string(FormulaEvaluator::LectureFonction(s, pos));
}

std::string CTableau::LectureParent(std::string_view s, std::int64_t& pos) const
{
  return std::string(FormulaEvaluator::LectureParent(s, pos));
}

double CTableau::EvalFonction(std::string_view s, bool& err) const
{
  return FormulaEvaluator(*this).EvalFonction(s, err);
}

// Each cell is calculated once the number cells it reads are: a cell that reads one not
// yet calculated waits on an explicit stack while that one is calculated first, so a
// long chain laid against the reading order costs no more sweeps and no deep recursion.
// A cell is evaluated at most three times: up to the first cell it needs, then to find
// every other one, then to compute. Most need one cell at most, and take two at most.
//
// While a cell waits on the stack its flags are (True, True), a pair no cell holds at
// rest: a formula that reads such a cell closes a cycle of references, and fails.
void CTableau::Calcul()
{
  Data.ForEachCell([](std::int64_t, std::int64_t, const std::shared_ptr<CCellule>& cell) {
    if (cell->GetType() == TypeCellule::Texte) return;
    cell->bCalcul = false;
    cell->bError = false;
  });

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
  FormulaEvaluator evaluator(*this, &pending);
  auto begin = [&](CCellule* cell) {
    cell->bCalcul = true;
    cell->bError = true;
    stack.push_back({cell, pendingReads.size(), pendingReads.size(), false});
  };
  auto notCalculated = [](const CCellule* cell) { return !cell->bCalcul && !cell->bError; };

  Data.ForEachCell([&](std::int64_t, std::int64_t, const std::shared_ptr<CCellule>& root) {
    if (root->GetType() == TypeCellule::Texte || !notCalculated(root.get())) return;
    begin(root.get());
    while (!stack.empty()) {
      Waiting& top = stack.back();
      if (top.nextRead < pendingReads.size()) {
        CCellule* read = pendingReads[top.nextRead++];
        if (notCalculated(read)) begin(read);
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
  });

  bCalcul = true;
  RequestRepaint();
}
