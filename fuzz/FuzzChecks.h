#pragma once

// What the fuzz targets check of one input. The regression test of tests/sheet replays
// their findings through the same checks.

#include "platform/MessageSink.h"
#include "reference/FormulaEvaluator.h"
#include "reference/TextCalculation.h"
#include "shapes/EveryClassCellMaker.h"
#include "sheet/CTableau.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace FuzzChecks {

class CountingMessageSink final : public MessageSink
{
public:
  void ShowMessage(const std::string&) override { ++count; }
  int count = 0;
};

// Reads bytes as a document. Reading must say at most once that the document is damaged,
// and what it keeps must save and read back as the same document without complaint.
// Returns the broken promise, or an empty text.
inline std::string CheckDocument(std::string_view bytes)
{
  CountingMessageSink messages;
  ScopedMessageSink use(messages);
  std::istringstream in{std::string(bytes)};
  CTableau sheet;
  const bool whole = sheet.ReadTableau(in, EveryClassCellMaker());
  if (messages.count != (whole ? 0 : 1)) return "the damaged-document message was not shown exactly once";
  // A damaged document that kept no cell is an empty grid: nothing more to check, and
  // skipping it keeps the new 200 x 50 sheet of a refused header from slowing the search.
  bool anyCell = false;
  sheet.Data.ForEachCell([&](auto, auto, const auto&) { anyCell = true; });
  if (!whole && !anyCell) return {};

  std::ostringstream saved;
  if (!sheet.SaveTableau(saved)) return "a sheet read from a document cannot be saved";
  std::istringstream again(saved.str());
  CTableau copy;
  if (!copy.ReadTableau(again, EveryClassCellMaker()) || messages.count != (whole ? 0 : 1))
    return "a saved sheet does not read back";
  std::ostringstream resaved;
  if (!copy.SaveTableau(resaved) || resaved.str() != saved.str())
    return "a sheet read back saves differently";
  return {};
}

// A sheet with a few number cells for formulas to read, and a box; D4 and the box's
// first parameter take the formula, E5 reads D4.
inline void FillFormulaSheet(CTableau& sheet, std::string_view formula)
{
  sheet.InitTableau(5, 5, 20, 80);
  const struct
  {
    std::int64_t row, column;
    const char* text;
  } numbers[] = {{1, 1, "2"},    {1, 2, "=A1*3"},  {1, 3, "0"},
                 {1, 4, "-1,5"}, {2, 3, "=A1/C1"}, {5, 5, "=D4+1"}};
  for (const auto& n : numbers) {
    auto cell = EveryClassCellMaker().Make(TypeCellule::Nombre);
    cell->SetTEXT(n.text, 0);
    sheet.Data.Store(n.row, n.column, cell);
  }
  auto label = EveryClassCellMaker().Make(TypeCellule::Texte);
  label->SetNom("x");
  sheet.Data.Store(2, 1, label);
  auto box = EveryClassCellMaker().Make(TypeCellule::Cube);
  box->SetTEXT(std::string(formula), 0);
  sheet.Data.Store(2, 2, box);
  auto cell = EveryClassCellMaker().Make(TypeCellule::Nombre);
  cell->SetTEXT(std::string(formula), 0);
  sheet.Data.Store(4, 4, cell);
}

// The same value: the same bits, or both not numbers (which NaN an operation passes on
// follows the compiler's order of its operands).
inline bool SameValue(double a, double b)
{
  return (std::isnan(a) && std::isnan(b)) ||
         std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The formula as the program evaluates it (its compact form) against the reference
// evaluation from its text, alone (a failure's partial result too) and in a whole sheet
// calculated both ways.
inline std::string CheckFormulaForm(std::string_view formula)
{
  CTableau sheet;
  FillFormulaSheet(sheet, formula);
  TextCalculation(sheet).Calcul();
  bool textFailed = false, formFailed = false;
  const double fromText = FormulaEvaluator(sheet).EvalExpNum(formula, textFailed);
  const double fromForm = sheet.EvalExpNum(formula, formFailed);
  if (textFailed != formFailed || !SameValue(fromText, fromForm))
    return "the form of a text evaluates otherwise";

  CTableau engine;
  FillFormulaSheet(engine, formula);
  engine.Calcul();
  for (std::int64_t row = 1; row <= sheet.NbRangees; ++row) {
    for (std::int64_t column = 1; column <= sheet.NbColonnes; ++column) {
      const auto& a = engine.Data.At(row, column);
      const auto& b = sheet.Data.At(row, column);
      if (!a) continue;
      if (a->bCalcul != b->bCalcul || a->bError != b->bError)
        return "Calcul flags a cell otherwise than the texts";
      for (std::int32_t i = 0; i < a->NbVal; ++i) {
        if (!SameValue(a->ValNum[i], b->ValNum[i])) return "Calcul gives a value otherwise than the texts";
      }
    }
  }
  return {};
}

// Evaluates a formula text alone and in the sheet. The evaluation must give the same
// result twice, and after Calcul every cell must be what calculating it once more gives:
// calculated cells read only final values, failed ones fail again.
inline std::string CheckFormula(std::string_view formula)
{
  CTableau sheet;
  FillFormulaSheet(sheet, formula);
  sheet.Calcul();
  bool err1 = false, err2 = false;
  const double v1 = sheet.EvalExpNum(formula, err1);
  const double v2 = sheet.EvalExpNum(formula, err2);
  if (err1 != err2 || (!err1 && std::bit_cast<std::uint64_t>(v1) != std::bit_cast<std::uint64_t>(v2))) {
    return "the same text evaluates differently twice";
  }

  for (std::int64_t row = 1; row <= sheet.NbRangees; ++row) {
    for (std::int64_t column = 1; column <= sheet.NbColonnes; ++column) {
      const auto& cell = sheet.Data.At(row, column);
      if (!cell || cell->Type == TypeCellule::Texte) continue;
      const bool calculated = cell->bCalcul, failed = cell->bError;
      if (calculated == failed) return "Calcul left a cell neither calculated nor failed";
      const std::vector<double> values(cell->ValNum.begin(), cell->ValNum.end());
      const bool failsAgain = sheet.CalculCell(row, column);
      if (failsAgain != failed || cell->bCalcul != calculated)
        return "a cell calculates differently after Calcul";
      for (std::int32_t i = 0; i < cell->NbVal; ++i) {
        if (std::bit_cast<std::uint64_t>(cell->ValNum[i]) != std::bit_cast<std::uint64_t>(values[i])) {
          return "a value changes when its cell is calculated again after Calcul";
        }
      }
    }
  }
  return CheckFormulaForm(formula);
}

// One libFuzzer input through a check: a broken promise is a finding.
inline int Fuzz(std::string (*check)(std::string_view), const std::uint8_t* data, std::size_t size)
{
  const std::string broken = check({reinterpret_cast<const char*>(data), size});
  if (!broken.empty()) {
    std::fprintf(stderr, "%s\n", broken.c_str());
    std::abort();
  }
  return 0;
}

} // namespace FuzzChecks
