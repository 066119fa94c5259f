#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "sheet/FormulaForm.h"

// The forms of a cell's parameter texts, read together into one block: a number cell's
// whole cache is one small allocation, and a text that reads no cell keeps no terms.
class FormulaForms
{
public:
  FormulaForms() = default; // none read
  FormulaForms(FormulaForms&&) noexcept = default;
  FormulaForms& operator=(FormulaForms&&) noexcept = default;

  // Reads every text, each without its leading "=" when dropLeadingEquals.
  static FormulaForms Read(std::span<const std::string_view> texts, bool dropLeadingEquals);
  static FormulaForms Read(std::span<const std::string> texts, bool dropLeadingEquals);

  // What one text stands for: a whole formula, one operand alone (a number or a cell
  // reference), or one function call alone (its name, opening bracket and argument).
  enum class Reading : std::uint8_t { Formula, Operand, Call };
  // One text, read as it is, into a block of one form. The form of an operand or of a
  // call gives its value through FormulaForm::EvaluateAlone.
  static FormulaForms ReadOne(std::string_view text, Reading as);

  bool IsRead() const { return block_ != nullptr; }
  void Clear() { block_.reset(); }
  std::size_t size() const { return block_ ? Count() : 0; }
  const FormulaForm& operator[](std::size_t i) const
  {
    return reinterpret_cast<const FormulaForm*>(block_.get() + kFormsOffset)[i];
  }

private:
  // Reads count texts, readText(reader, i) appending the terms of text i.
  template <class ReadText> static FormulaForms Make(std::size_t count, ReadText&& readText, bool alone);

  static constexpr std::size_t kFormsOffset = alignof(FormulaForm) > sizeof(std::uint32_t)
                                                  ? alignof(FormulaForm)
                                                  : sizeof(std::uint32_t);
  std::uint32_t Count() const { return *reinterpret_cast<const std::uint32_t*>(block_.get()); }

  // A count, the forms, then the terms of those that read cells.
  std::unique_ptr<std::byte[]> block_;
};
