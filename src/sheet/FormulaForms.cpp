#include "sheet/FormulaForms.h"

#include <algorithm>
#include <string>
#include <vector>

#include "sheet/FormulaText.h"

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

// The characters of an operand, gathered one by one as the text is walked: most often one
// run of the text, taken as it stands; copied only when spaces lie between.
class Gathered
{
public:
  Gathered(std::string_view s, std::string& room) : s_(s), room_(room) {}

  inline void Add(std::size_t pos)
  {
    if (copying_) {
      room_ += s_[pos];
    } else if (count_ == 0) {
      first_ = pos;
      count_ = 1;
    } else if (first_ + count_ == pos) {
      ++count_;
    } else {
      room_.assign(s_.substr(first_, count_));
      room_ += s_[pos];
      copying_ = true;
    }
  }
  std::string_view Text() const { return copying_ ? std::string_view(room_) : s_.substr(first_, count_); }
  bool Empty() const { return count_ == 0; }

private:
  std::string_view s_;
  std::string& room_;
  std::size_t first_ = 0;
  std::size_t count_ = 0;
  bool copying_ = false;
};

// Reads an expression as an evaluation from the text walks it, from left to right, an
// operand then an operator, appending its terms; a group's or a call's terms follow the
// term that stands for it.
class Reader
{
public:
  void Expression(std::string_view s, int depth)
  {
    if (depth > FormulaText::kMaxNesting) {
      terms.push_back(FailTerm());
      return;
    }
    enum class Kind { Plain, Group, Call };
    std::size_t pos = 0;
    int sign = 1;
    bool reciprocal = false;
    for (;;) {
      // Operand phase.
      Kind kind = Kind::Plain;
      std::string_view inside;
      // The operand's characters: most often one run of the text, else gathered around
      // the spaces between them.
      Gathered gathered(s, operand_);
      for (;;) {
        if (OperandText::StartsWithSin(s, pos)) {
          std::int64_t p = static_cast<std::int64_t>(pos);
          inside = FormulaText::ReadCall(s, p);
          pos = static_cast<std::size_t>(p);
          kind = Kind::Call;
          break;
        }
        const char c = At(s, pos);
        if (c == '(') {
          std::int64_t p = static_cast<std::int64_t>(pos) + 1;
          inside = FormulaText::ReadGroup(s, p);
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
          // Before the operand's first character a sign is the factor's own, and signs
          // multiply (2*-3, 2--3, --3); after it, the operator that ends the operand.
          if (!gathered.Empty()) break;
          if (c == '-') sign = -sign;
          ++pos;
        } else if (c == '*' || c == '/' || pos >= s.size()) {
          break;
        } else {
          gathered.Add(pos);
          ++pos;
        }
      }
      // The term is written where it stays, field by field: a copy of it built elsewhere
      // would be read back whole before its fields are stored.
      const std::size_t at = terms.size();
      terms.push_back(Term{});
      Operand operand = Operand::Fail;
      switch (kind) {
      case Kind::Call:
        operand = Call(inside, depth + 1);
        break;
      case Kind::Group:
        operand = Operand::Group;
        Expression(inside, depth + 1);
        break;
      case Kind::Plain:
        operand = Plain(gathered.Text(), terms[at]);
        break;
      }
      if (!Place(at, operand, sign, reciprocal)) return;
      Term& term = terms[at];

      // Operator phase.
      while (At(s, pos) == ' ')
        ++pos;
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
      if (ends) return;
    }
  }

  // One operand or one function call alone, as one term (and a call's inner terms) that
  // ends the expression.
  void Alone(std::string_view s, FormulaForms::Reading as)
  {
    const std::size_t at = terms.size();
    terms.push_back(Term{});
    const Operand operand = as == FormulaForms::Reading::Call ? Call(s, 0) : Plain(s, terms[at]);
    if (Place(at, operand, 1, false)) terms[at].next = Next::AddAndEnd;
  }

  std::vector<Term> terms;

private:
  // Completes the term at at, whose operand has been read (a group's or a call's terms
  // after it); its next is left to the caller. A failed operand ends the evaluation
  // whatever follows: its term and any after it become one failure, and false is returned.
  bool Place(std::size_t at, Operand operand, int sign, bool reciprocal)
  {
    if (operand == Operand::Fail) {
      terms.resize(at);
      terms.push_back(FailTerm());
      return false;
    }
    Term& term = terms[at];
    term.operand = operand;
    if (operand == Operand::Group || operand == Operand::Sine) {
      term.innerTerms = static_cast<std::uint32_t>(terms.size() - at - 1);
    }
    term.sign = static_cast<std::int8_t>(sign);
    term.exponent = -1.0f;
    if (reciprocal && operand == Operand::Number) {
      // A literal divisor's reciprocal is the same every time: taken once, with the same
      // call as the evaluation's, so the value is the same bits.
      const volatile float minusOne = -1.0f;
      term.number = FormulaForm::Reciprocal(term.number, minusOne);
      reciprocal = false;
    }
    term.reciprocal = reciprocal;
    return true;
  }

  Operand Call(std::string_view call, int depth)
  {
    if (call.size() < 4 || !OperandText::StartsWithSin(call, 0) || call[3] != '(') return Operand::Fail;
    Expression(call.substr(4), depth);
    return Operand::Sine;
  }

  // A number or a reference, into term; Fail when the operand fails.
  Operand Plain(std::string_view s, Term& term)
  {
    if (!OperandText::IsReference(s)) {
      if (ReadDigits(s, term.number)) return Operand::Number;
      return OperandText::ReadNumber(s, number_, term.number) ? Operand::Number : Operand::Fail;
    }
    std::int64_t row = 0;
    std::int64_t column = 0;
    if (!OperandText::ReadReference(s, row, column)) return Operand::Fail;
    term.cell.row = static_cast<std::int32_t>(std::min(row, FormulaForm::kFarPosition));
    term.cell.column = static_cast<std::int32_t>(std::min(column, FormulaForm::kFarPosition));
    return Operand::Reference;
  }

  // The common literal: a few digits alone, whose value as a whole number is exact and is
  // what OperandText::ReadNumber gives for them.
  static bool ReadDigits(std::string_view s, double& value)
  {
    if (s.empty() || s.size() > 15) return false;
    std::int64_t whole = 0;
    for (const char c : s) {
      if (c < '0' || c > '9') return false;
      whole = whole * 10 + (c - '0');
    }
    value = static_cast<double>(whole);
    return true;
  }

  std::string operand_;
  std::string number_;
};

} // namespace

namespace {

static_assert(sizeof(FormulaForm) == 12);

} // namespace

template <class ReadText> FormulaForms FormulaForms::Make(std::size_t count, ReadText&& readText, bool alone)
{
  // One reader keeps its room from one cell to the next: opening a document reads
  // thousands of texts.
  static thread_local Reader reader;
  static thread_local std::vector<FormulaForm> forms;
  reader.terms.clear();
  forms.assign(count, FormulaForm());
  auto noCell = [](std::int64_t, std::int64_t, bool& err) {
    err = true;
    return 0.0;
  };
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t first = reader.terms.size();
    readText(reader, i);
    const auto begin = reader.terms.begin() + static_cast<std::ptrdiff_t>(first);
    if (std::any_of(begin, reader.terms.end(),
                    [](const Term& t) { return t.operand == Operand::Reference; })) {
      forms[i].count_ = static_cast<std::uint32_t>(reader.terms.size() - first);
      forms[i].value_.terms = reinterpret_cast<const Term*>(first); // an index until the block is made
    } else {
      // Worked out now; its terms are not kept.
      const Term* t = reader.terms.data() + first;
      bool failed = false;
      forms[i].value_.constant =
          FormulaForm::EvaluateTerms(t, noCell, failed, nullptr, alone ? FormulaForm::kAloneSum : 0, 1);
      forms[i].count_ = failed ? FormulaForm::kFailingConstant : FormulaForm::kConstant;
      reader.terms.resize(first);
    }
  }
  const std::size_t formsEnd = kFormsOffset + forms.size() * sizeof(FormulaForm);
  const std::size_t termsOffset = (formsEnd + alignof(Term) - 1) / alignof(Term) * alignof(Term);
  FormulaForms made;
  made.block_ = std::make_unique_for_overwrite<std::byte[]>(termsOffset + reader.terms.size() * sizeof(Term));
  std::byte* block = made.block_.get();
  new (block) std::uint32_t(static_cast<std::uint32_t>(forms.size()));
  Term* terms = reinterpret_cast<Term*>(block + termsOffset);
  std::uninitialized_copy(reader.terms.begin(), reader.terms.end(), terms);
  FormulaForm* placed = reinterpret_cast<FormulaForm*>(block + kFormsOffset);
  for (std::size_t i = 0; i < forms.size(); ++i) {
    FormulaForm& form = forms[i];
    if (form.ReadsCells()) form.value_.terms = terms + reinterpret_cast<std::uintptr_t>(form.value_.terms);
    new (placed + i) FormulaForm(form);
  }
  return made;
}

FormulaForms FormulaForms::Read(std::span<const std::string> texts, bool dropLeadingEquals)
{
  const std::vector<std::string_view> views(texts.begin(), texts.end());
  return Read(views, dropLeadingEquals);
}

FormulaForms FormulaForms::Read(std::span<const std::string_view> texts, bool dropLeadingEquals)
{
  return Make(
      texts.size(),
      [&](auto& reader, std::size_t i) {
        std::string_view text = texts[i];
        if (dropLeadingEquals && !text.empty() && text[0] == '=') text.remove_prefix(1);
        reader.Expression(text, 0);
      },
      false);
}

FormulaForms FormulaForms::ReadOne(std::string_view text, Reading as)
{
  return Make(
      1,
      [&](auto& reader, std::size_t) {
        if (as == Reading::Formula) {
          reader.Expression(text, 0);
        } else {
          reader.Alone(text, as);
        }
      },
      as != Reading::Formula);
}
