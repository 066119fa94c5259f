#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What one operand text of a formula stands for, read the same way by the text evaluator
// and by the compact form (FormulaForm): a number, a cell reference, or a failure.
namespace OperandText {

// A number text as NormaliseNombre accepts it, read with the comma or the point as the
// decimal separator; false when it is refused. scratch is working space.
bool ReadNumber(std::string_view s, std::string& scratch, double& value);

// Column letters then row digits ("AA10" is row 10, column 27): false when the text is not
// letters followed by at least one digit. Positions far beyond any sheet are capped, so
// they stay outside every grid without overflowing.
bool ReadReference(std::string_view s, std::int64_t& row, std::int64_t& column);

// Whether an operand text starts a reference (its first character is a letter).
bool IsReference(std::string_view s);

// Whether the function name "sin" (in any case) stands at pos.
bool StartsWithSin(std::string_view s, std::size_t pos);

// The sine of an angle in degrees.
double SinDegrees(double degrees);

} // namespace OperandText
