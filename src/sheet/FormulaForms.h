#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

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
  static FormulaForms Read(std::span<const std::string> texts, bool dropLeadingEquals);

  bool IsRead() const { return block_ != nullptr; }
  void Clear() { block_.reset(); }
  std::size_t size() const;
  const FormulaForm& operator[](std::size_t i) const;

private:
  // A count, the forms, then the terms of those that read cells.
  std::unique_ptr<std::byte[]> block_;
};
