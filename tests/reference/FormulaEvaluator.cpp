#include "reference/FormulaEvaluator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "sheet/CTableau.h"
#include "sheet/OperandText.h"

namespace {

constexpr char kEnd = '\0'; // stands for the empty text past the end

// The character at pos, or kEnd at or past the end (a NUL inside a text is no
// operator either way).
char At(std::string_view s, std::size_t pos)
{
  return pos < s.size() ? s[pos] : kEnd;
}

// Gathers up to the bracket that brings the depth back to 0, or to the end of s.
std::string_view ReadBracketed(std::string_view s, std::int64_t& pos, int depth)
{
  const std::size_t start = static_cast<std::size_t>(std::max<std::int64_t>(pos, 0));
  std::size_t i = start;
  for (; i < s.size(); ++i) {
    if (s[i] == '(') {
      ++depth;
    } else if (s[i] == ')' && --depth == 0) {
      break;
    }
  }
  pos = static_cast<std::int64_t>(i) + 1;
  return start < s.size() ? s.substr(start, i - start) : std::string_view();
}

} // namespace

FormulaEvaluator::FormulaEvaluator(const CTableau& sheet, PendingReads* pending)
    : sheet_(sheet), pending_(pending)
{
}

double FormulaEvaluator::EvalExpNum(std::string_view s, bool& err)
{
  return Expression(s, 0, err);
}

double FormulaEvaluator::Expression(std::string_view s, int depth, bool& err)
{
  if (depth > kMaxNesting) {
    err = true;
    return 0;
  }
  enum class Kind { Plain, Group, Call };
  std::size_t pos = 0;
  double sum = 0;
  double product = 1;
  int sign = 1; // set by the operator before the operand
  double exponent = 1;
  bool failed = false;
  for (;;) {
    // Operand phase.
    Kind kind = Kind::Plain;
    std::string_view inside;
    operand_.clear();
    int ownSign = 1; // the signs written before the operand's first character
    for (;;) {
      if (OperandText::StartsWithSin(s, pos)) {
        std::int64_t p = static_cast<std::int64_t>(pos);
        inside = LectureFonction(s, p);
        pos = static_cast<std::size_t>(p);
        kind = Kind::Call;
        break;
      }
      const char c = At(s, pos);
      if (c == '(') {
        std::int64_t p = static_cast<std::int64_t>(pos) + 1;
        inside = LectureParent(s, p);
        pos = static_cast<std::size_t>(p);
        kind = Kind::Group;
        break;
      }
      if (c == ')') {
        failed = true;
        break;
      }
      const bool isSign = c == '-' || c == '+';
      if (c == ' ') {
        ++pos;
      } else if (isSign && operand_.empty()) {
        ownSign *= c == '-' ? -1 : 1;
        ++pos;
      } else if (isSign || c == '*' || c == '/' || pos >= s.size()) {
        break; // a sign after the operand's characters is the next operator
      } else {
        operand_ += c;
        ++pos;
      }
    }
    if (failed) {
      err = true;
      return 0;
    }
    bool operandFailed = false;
    double value = 0;
    switch (kind) {
    case Kind::Call:
      value = Function(inside, depth + 1, operandFailed);
      break;
    case Kind::Group:
      value = Expression(inside, depth + 1, operandFailed);
      break;
    case Kind::Plain:
      value = Operand(operand_, operandFailed);
      break;
    }
    if (operandFailed) {
      err = true;
      return 0;
    }
    // A quotient is a product with the divisor's reciprocal, taken by the power function.
    product = (sign * ownSign * product) * (exponent == 1 ? value : std::pow(value, exponent));

    // Operator phase.
    for (;;) {
      const char c = At(s, pos);
      if (c == ' ') {
        ++pos;
        continue;
      }
      if (c == '+' || c == '-') {
        sum = product + sum;
        product = 1;
        sign = c == '-' ? -1 : 1;
        exponent = 1;
        ++pos;
      } else if (c == '*' || c == '/') {
        sign = 1;
        exponent = c == '/' ? -1 : 1;
        ++pos;
      } else if (pos >= s.size()) {
        sum = product + sum;
      } else {
        failed = true;
      }
      break;
    }
    if (pos >= s.size() || failed) {
      err = failed;
      return sum;
    }
  }
}

double FormulaEvaluator::EvalBlocElem(std::string_view s, bool& err)
{
  operand_.assign(s);
  return Operand(operand_, err);
}

double FormulaEvaluator::Operand(std::string_view s, bool& err)
{
  if (!OperandText::IsReference(s)) {
    double value = 0;
    err = !OperandText::ReadNumber(s, number_, value);
    return value;
  }
  std::int64_t row = 0;
  std::int64_t column = 0;
  if (!OperandText::ReadReference(s, row, column)) {
    err = true;
    return 0;
  }
  return LectureCellule(row, column, err);
}

double FormulaEvaluator::LectureCellule(std::int64_t row, std::int64_t column, bool& err)
{
  err = false;
  if (row < 1 || row > sheet_.NbRangees || column < 1 || column > sheet_.NbColonnes) {
    err = true;
    return 0;
  }
  const std::shared_ptr<CCellule>& cell = sheet_.Data.At(row, column);
  if (!cell || cell->GetType() != TypeCellule::Nombre) return 0;
  if (pending_) {
    if (cell->bCalcul && cell->bError) { // under way: the reference closes a cycle
      err = true;
      return 0;
    }
    if (!cell->bCalcul && !cell->bError) {
      pending_->cells.push_back(cell.get());
      err = pending_->stopAtFirst; // a failure ends the evaluation at once
      return 0;
    }
  }
  if (!cell->bCalcul) {
    err = true;
    return 0;
  }
  return cell->GetValNum(0);
}

double FormulaEvaluator::EvalFonction(std::string_view call, bool& err)
{
  return Function(call, 0, err);
}

double FormulaEvaluator::Function(std::string_view call, int depth, bool& err)
{
  if (call.size() < 4 || !OperandText::StartsWithSin(call, 0) || call[3] != '(') {
    err = true;
    return 0;
  }
  const double argument = Expression(call.substr(4), depth, err);
  return err ? 0 : OperandText::SinDegrees(argument);
}

std::string_view FormulaEvaluator::LectureParent(std::string_view s, std::int64_t& pos)
{
  return ReadBracketed(s, pos, 1);
}

std::string_view FormulaEvaluator::LectureFonction(std::string_view s, std::int64_t& pos)
{
  return ReadBracketed(s, pos, 0);
}

bool FormulaEvaluator::EvaluateParameters(CCellule& cell)
{
  bool anyFailed = false;
  const std::int64_t count = std::min<std::int64_t>(cell.NbVal, static_cast<std::int64_t>(cell.Text.size()));
  const std::size_t pendingBefore = pending_ ? pending_->cells.size() : 0;
  for (std::int64_t i = 0; i < count; ++i) {
    std::string_view text = std::as_const(cell.Text)[static_cast<std::size_t>(i)];
    if (!text.empty() && text[0] == '=') text.remove_prefix(1);
    bool failed = false;
    const double value = EvalExpNum(text, failed);
    if (pending_ && pending_->stopAtFirst && pending_->cells.size() > pendingBefore) break;
    cell.SetValNum(failed ? 0.0 : value, i);
    anyFailed = anyFailed || failed;
  }
  return anyFailed;
}
