#pragma once

#include <string_view>

class CTableau;

// What the entry field's text does to the current cell when it is committed. A text that
// starts with "=" or a digit is a number or formula; anything else (empty, a sign, a space,
// a decimal point, a letter) is a label. A number cell takes the number, a text cell the
// label, and a shape keeps its parameters when it is given a label.
namespace EntryCommit {

enum class Outcome {
  Nothing,      // no current cell in the grid: nothing read or written
  SameCell,     // the cell that was there took the text
  ReplacedCell, // a new cell holds the text (the slot was empty or held another kind)
};

bool IsNumeric(std::string_view text);

// Commits text into the sheet's current cell through the sheet's edits, which mark it
// modified and not calculated. Calculates nothing.
Outcome Commit(CTableau& sheet, std::string_view text);

} // namespace EntryCommit
