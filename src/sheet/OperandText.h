#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What one operand text of a formula stands for, as the compact form (FormulaForm) reads
// it, and so does the tests' reference evaluator: a number, a cell reference, or a failure.
namespace OperandText {

// A number text as NormaliseNombre accepts it, read with the comma or the point as the
// decimal separator; false when it is refused. scratch is working space.
bool ReadNumber(std::string_view s, std::string& scratch, double& value);

// Column letters then row digits ("AA10" is row 10, column 27): false when the text is not
// letters followed by at least one digit. Positions far beyond any sheet are capped, so
// they stay outside every grid without overflowing.
bool ReadReference(std::string_view s, std::int64_t& row, std::int64_t& column);

// Whether an operand text starts a reference (its first character is a letter).
inline bool IsReference(std::string_view s)
{
  return !s.empty() && ((s[0] >= 'a' && s[0] <= 'z') || (s[0] >= 'A' && s[0] <= 'Z'));
}

// Whether the function name "sin" (in any case) stands at pos. Asked at every character
// of a formula: inline.
inline bool StartsWithSin(std::string_view s, std::size_t pos)
{
  if (pos + 3 > s.size()) return false;
  return (s[pos] | 0x20) == 's' && (s[pos + 1] | 0x20) == 'i' && (s[pos + 2] | 0x20) == 'n';
}

// The sine of an angle in degrees.
double SinDegrees(double degrees);

} // namespace OperandText
