#include "sheet/FormulaForm.h"

#include <algorithm>
#include <string>
#include <vector>

#include "sheet/FormulaEvaluator.h"

namespace {

using Term = FormulaForm::Term;
using Operand = FormulaForm::Operand;
using Next = FormulaForm::Next;

char At(std::string_view s, std::size_t pos)
{
  return pos < s.size() ? s[pos] : '\0';
}

Term FailTerm()
{
  Term term{};
  term.operand = Operand::Fail;
  term.sign = 1;
  term.next = Next::Fail;
  return term;
}

// Reads an expression as FormulaEvaluator::Expression walks it, appending its terms; a
// group's or a call's terms follow the term that stands for it.
class Reader
{
public:
  void Expression(std::string_view s, int depth)
  {
    if (depth > FormulaEvaluator::kMaxNesting) {
      terms.push_back(FailTerm());
      return;
    }
    enum class Kind { Plain, Group, Call };
    std::size_t pos = 0;
    int sign = 1;
    bool reciprocal = false;
    bool start = true; // one leading sign allowed
    for (;;) {
      // Operand phase.
      Kind kind = Kind::Plain;
      std::string_view inside;
      operand_.clear();
      for (;;) {
        if (OperandText::StartsWithSin(s, pos)) {
          std::int64_t p = static_cast<std::int64_t>(pos);
          inside = FormulaEvaluator::LectureFonction(s, p);
          pos = static_cast<std::size_t>(p);
          kind = Kind::Call;
          break;
        }
        const char c = At(s, pos);
        if (c == '(') {
          start = false;
          std::int64_t p = static_cast<std::int64_t>(pos) + 1;
          inside = FormulaEvaluator::LectureParent(s, p);
          pos = static_cast<std::size_t>(p);
          kind = Kind::Group;
          break;
        }
        if (c == ')') {
          terms.push_back(FailTerm());
          return;
        }
        if (c == ' ') {
          ++pos;
        } else if (c == '-' || c == '+') {
          if (!start) break;
          sign = c == '-' ? -1 : 1;
          ++pos;
          start = false;
        } else if (c == '*' || c == '/' || pos >= s.size()) {
          break;
        } else {
          operand_ += c;
          ++pos;
          start = false;
        }
      }
      const std::size_t at = terms.size();
      terms.push_back(Term{});
      Term term{};
      switch (kind) {
      case Kind::Call:
        term.operand = Call(inside, depth + 1);
        break;
      case Kind::Group:
        term.operand = Operand::Group;
        Expression(inside, depth + 1);
        break;
      case Kind::Plain:
        term = Plain(operand_);
        break;
      }
      if (term.operand == Operand::Fail) {
        // The evaluation ends here, whatever follows.
        terms.resize(at);
        terms.push_back(FailTerm());
        return;
      }
      if (term.operand == Operand::Group || term.operand == Operand::Sine) {
        term.innerTerms = static_cast<std::uint32_t>(terms.size() - at - 1);
      }
      term.sign = static_cast<std::int8_t>(sign);
      term.reciprocal = reciprocal;

      // Operator phase.
      while (At(s, pos) == ' ') ++pos;
      const char c = At(s, pos);
      bool ends = false;
      if (c == '+' || c == '-') {
        sign = c == '-' ? -1 : 1;
        reciprocal = false;
        ++pos;
        ends = pos >= s.size();
        term.next = ends ? Next::AddAndEnd : Next::Add;
      } else if (c == '*' || c == '/') {
        sign = 1;
        reciprocal = c == '/';
        ++pos;
        ends = pos >= s.size();
        term.next = ends ? Next::End : Next::Multiply;
      } else if (pos >= s.size()) {
        ends = true;
        term.next = Next::AddAndEnd;
      } else {
        ends = true;
        term.next = Next::Fail;
      }
      terms[at] = term;
      if (ends) return;
    }
  }

  std::vector<Term> terms;

private:
  Operand Call(std::string_view call, int depth)
  {
    if (call.size() < 4 || !OperandText::StartsWithSin(call, 0) || call[3] != '(') return Operand::Fail;
    Expression(call.substr(4), depth);
    return Operand::Sine;
  }

  Term Plain(std::string_view s)
  {
    Term term{};
    if (!OperandText::IsReference(s)) {
      term.operand = OperandText::ReadNumber(s, number_, term.number) ? Operand::Number : Operand::Fail;
      return term;
    }
    std::int64_t row = 0;
    std::int64_t column = 0;
    if (!OperandText::ReadReference(s, row, column)) {
      term.operand = Operand::Fail;
      return term;
    }
    term.operand = Operand::Reference;
    term.cell.row = static_cast<std::int32_t>(std::min(row, FormulaForm::kFarPosition));
    term.cell.column = static_cast<std::int32_t>(std::min(column, FormulaForm::kFarPosition));
    return term;
  }

  std::string operand_;
  std::string number_;
};

} // namespace

FormulaForm FormulaForm::Read(std::string_view text)
{
  Reader reader;
  reader.Expression(text, 0);
  std::vector<Term>& terms = reader.terms;
  FormulaForm form;
  form.count_ = static_cast<std::uint32_t>(terms.size());
  form.terms_ = std::make_unique_for_overwrite<Term[]>(terms.size());
  std::copy(terms.begin(), terms.end(), form.terms_.get());
  form.state_ = State::Terms;
  const bool readsCells =
      std::any_of(terms.begin(), terms.end(), [](const Term& t) { return t.operand == Operand::Reference; });
  if (!readsCells) {
    auto noCell = [](std::int64_t, std::int64_t, bool& err) {
      err = true;
      return 0.0;
    };
    bool failed = false;
    form.constant_ = form.Evaluate(noCell, failed);
    form.constantFails_ = failed;
    form.state_ = State::Constant;
    form.terms_.reset();
    form.count_ = 0;
  }
  return form;
}
