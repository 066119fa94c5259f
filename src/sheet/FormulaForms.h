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

  bool IsRead() const { return block_ != nullptr; }
  void Clear() { block_.reset(); }
  std::size_t size() const { return block_ ? Count() : 0; }
  const FormulaForm& operator[](std::size_t i) const
  {
    return reinterpret_cast<const FormulaForm*>(block_.get() + kFormsOffset)[i];
  }

private:
  static constexpr std::size_t kFormsOffset = alignof(FormulaForm) > sizeof(std::uint32_t) ? alignof(FormulaForm) : sizeof(std::uint32_t);
  std::uint32_t Count() const { return *reinterpret_cast<const std::uint32_t*>(block_.get()); }

  // A count, the forms, then the terms of those that read cells.
  std::unique_ptr<std::byte[]> block_;
};
