#pragma once

#include <climits>
#include <cmath>
#include <cstdint>
#include <span>
#include <string_view>

#include "sheet/OperandText.h"

// A formula text read once, so that calculating it again reads no text: its operands in
// order, number literals converted, references decoded to grid positions, bracket groups
// and sine calls as nested runs of terms, with the operator rules already applied: the
// reading walks the text once as an evaluation from the text would, so that evaluating the
// form gives what evaluating the text gives, bit for bit and failure for failure, the
// partial sum of a failed text included (the tests check it against such an evaluator).
//
// A text that reads no cell is worked out once when it is read: it keeps its value alone.
// Forms are read and held together, those of one cell in one block (FormulaForms).
class FormulaForm
{
public:
  enum class Operand : std::uint8_t { Number, Reference, Group, Sine, Fail };
  // What follows an operand: its product joins the sum and a new product starts (Add),
  // the next operand multiplies the product (Multiply), or the expression ends, after the
  // product joins the sum (AddAndEnd), as it stands (End), or failed (Fail).
  enum class Next : std::uint8_t { Add, Multiply, AddAndEnd, End, Fail };

  // A row or a column beyond this lies outside every grid (CellGrid's maximum is far
  // below), and is kept as this.
  static constexpr std::int64_t kFarPosition = INT32_MAX;

  struct Cell
  {
    std::int32_t row;
    std::int32_t column;
  };
  struct Term
  {
    union {
      double number;
      Cell cell;
      std::uint32_t innerTerms; // a group's or a call's terms, which follow this one
    };
    Operand operand;
    std::int8_t sign; // of the product, as an evaluation from the text applies it
    // A divisor read from a cell or worked out: the operand to the power exponent. A
    // number divisor holds its reciprocal already, taken when the text was read.
    bool reciprocal;
    Next next;
    // -1, held in the term so that the power function runs as it does for the text: a
    // constant exponent would let the compiler take a quotient (see Reciprocal).
    float exponent;
  };

  // A divisor's reciprocal: a quotient is a product with the divisor to the power -1,
  // taken by the power function, which differs from 1 / divisor in the last bit for about
  // one double in 1,200 (and may give another NaN). The exponent must come from memory: a
  // constant one would let the compiler take the quotient instead.
  static double Reciprocal(double divisor, float exponent)
  {
    return std::pow(divisor, static_cast<double>(exponent));
  }

  // Made by FormulaForms, which holds the terms.
  FormulaForm() { value_.constant = 0; }

  bool ReadsCells() const { return count_ != kConstant && count_ != kFailingConstant; }
  // The terms of a text that reads cells; groups' and calls' terms follow their own term.
  std::span<const Term> Terms() const
  {
    return ReadsCells() ? std::span<const Term>(value_.terms, count_) : std::span<const Term>();
  }

  // readCell(row, column, err) gives a number cell's value, as CTableau::LectureCellule
  // does.
  // Where an evaluation stopped at a failed read of a cell outside any bracket group or
  // call, with its running sum and product, so that it can go on from that read (Resume).
  struct Suspension
  {
    const Term* term = nullptr; // none: the read was inside a group or a call
    double sum = 0;
    double product = 1;
  };

  // With suspension, a failed read outside groups and calls is recorded there.
  template <class ReadCell>
  double Evaluate(ReadCell&& readCell, bool& err, Suspension* suspension = nullptr) const
  {
    if (!ReadsCells()) {
      err = count_ == kFailingConstant;
      return value_.constant;
    }
    const Term* t = value_.terms;
    return EvaluateTerms(t, readCell, err, suspension, 0, 1);
  }

  // The value of a form read from one operand or one call alone (FormulaForms::ReadOne),
  // as it stands: its one term's product joins a sum of -0.0, which changes no value, where
  // a sum of 0 would turn a negative zero positive.
  template <class ReadCell> double EvaluateAlone(ReadCell&& readCell, bool& err) const
  {
    if (!ReadsCells()) {
      err = count_ == kFailingConstant;
      return value_.constant;
    }
    const Term* t = value_.terms;
    return EvaluateTerms(t, readCell, err, nullptr, kAloneSum, 1);
  }

  // Goes on from a suspension, reading its cell again: gives what Evaluate would give now.
  template <class ReadCell>
  static double Resume(const Suspension& from, ReadCell&& readCell, bool& err,
                       Suspension* suspension = nullptr)
  {
    const Term* t = from.term;
    return EvaluateTerms(t, readCell, err, suspension, from.sum, from.product);
  }

private:
  friend class FormulaForms;

  static constexpr double kAloneSum = -0.0;

  template <class ReadCell>
  static double EvaluateTerms(const Term*& t, ReadCell& readCell, bool& err, Suspension* suspension,
                              double sum, double product)
  {
    for (;;) {
      const Term& term = *t++;
      double value = 0;
      switch (term.operand) {
      case Operand::Number:
        value = term.number;
        break;
      case Operand::Reference: {
        bool failed = false;
        value = readCell(term.cell.row, term.cell.column, failed);
        if (failed) {
          if (suspension) *suspension = {&term, sum, product};
          err = true;
          return 0;
        }
        break;
      }
      case Operand::Group:
      case Operand::Sine: {
        const Term* inner = t;
        bool failed = false;
        value = EvaluateTerms(inner, readCell, failed, nullptr, 0, 1);
        t += term.innerTerms;
        if (failed) {
          err = true;
          return 0;
        }
        if (term.operand == Operand::Sine) value = OperandText::SinDegrees(value);
        break;
      }
      case Operand::Fail:
        err = true;
        return 0;
      }
      product = (term.sign * product) * (term.reciprocal ? Reciprocal(value, term.exponent) : value);
      switch (term.next) {
      case Next::Add:
        sum = product + sum;
        product = 1;
        break;
      case Next::Multiply:
        break;
      case Next::AddAndEnd:
        err = false;
        return product + sum;
      case Next::End:
        err = false;
        return sum;
      case Next::Fail:
        err = true;
        return sum;
      }
    }
  }

  // What a text that reads no cell counts instead of terms: worked out, or failing.
  static constexpr std::uint32_t kConstant = 0;
  static constexpr std::uint32_t kFailingConstant = UINT32_MAX;

  // Packed so that a form takes 12 bytes: a shape's nine forms fill a smaller block.
  union Value {
    double constant;   // the value of a text that reads no cell
    const Term* terms; // count_ terms
  } __attribute__((packed, aligned(4)));
  Value value_;
  std::uint32_t count_ = kConstant; // terms, or kConstant or kFailingConstant
};
