#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/FormulaText.h"

class CCellule;
class CTableau;

// The sheet's formula language evaluated straight from the text, character by character,
// as the formulas are defined: a left-to-right evaluator with the four operations,
// brackets, numbers with a comma or point decimal separator, references to number cells by
// column letters and row digits ("AA10"), and the sine in degrees ("sin(30)"). Signs
// written before an operand, at the start or after an operator, are that operand's own and
// multiply ("2*-3" is -6, "--3" is 3); a sign after an operand is an operator.
// The program reads each text once into a form (FormulaForms) and evaluates the form;
// this evaluator is the reference that tests, benchmarks and the formula fuzz target
// compare the forms with.
// Texts are read by index, never past their end; brackets nest at most kMaxNesting deep.
// Every result comes with a failure flag err; the value given with a failure means nothing.
// The program reads texts into forms with LectureParent and LectureFonction and calculates
// the forms; the rest is the reference that the tests compare the forms with.
class FormulaEvaluator
{
public:
  static constexpr int kMaxNesting = FormulaText::kMaxNesting; // as the program reads

  // The number cells a text reads that are not yet calculated, as an evaluation finds them.
  struct PendingReads
  {
    std::vector<CCellule*> cells;
    // Whether the first such cell ends the evaluation, which finds the first cell needed
    // without reading the rest of the texts.
    bool stopAtFirst = false;
  };

  // With pending, a reference to a number cell not yet calculated is no failure: the cell
  // is added to pending's list and reads as 0, so one pass finds every cell a text needs.
  // A reference to a cell whose calculation is under way (see CTableau::Calcul) fails.
  explicit FormulaEvaluator(const CTableau& sheet, PendingReads* pending = nullptr);

  double EvalExpNum(std::string_view s, bool& err);
  // One operand: a cell reference or a number text.
  double EvalBlocElem(std::string_view s, bool& err);
  double LectureCellule(std::int64_t row, std::int64_t column, bool& err);
  // A call text: the name, the opening bracket and the argument ("sin(30").
  double EvalFonction(std::string_view call, bool& err);

  // The text of a bracket group (pos just after its opening bracket) or of a function
  // call (pos on its name), up to its closing bracket or the end of s; pos ends past it.
  static std::string_view LectureParent(std::string_view s, std::int64_t& pos);
  static std::string_view LectureFonction(std::string_view s, std::int64_t& pos);

  // Evaluates every parameter text of a cell (a leading "=" dropped) into its values, 0
  // for a failed one; true when one failed. The cell's flags are left to the caller, and
  // so are its values when the evaluation met a cell not yet calculated.
  bool EvaluateParameters(CCellule& cell);

private:
  double Expression(std::string_view s, int depth, bool& err);
  double Operand(std::string_view s, bool& err);
  double Function(std::string_view call, int depth, bool& err);

  const CTableau& sheet_;
  PendingReads* pending_;
  std::string operand_; // the operand being gathered, reused to spare allocations
  std::string number_;
};
