#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class CCellule;

// The parameter layout every shape's constructor sets up.
namespace ShapeDefaults {

struct Parameter
{
  std::string_view text;                  // default parameter text
  std::string (*label)(std::string_view); // its label, read from the text constants
};

// In this order: not calculated and no error, the type code, the parameter count, the
// three arrays with one spare entry, the default texts, the outline flag when
// setsOutline, then the labels. Values stay 0 until the sheet calculates the cell.
void Apply(CCellule& cell, std::int32_t typeCode, std::span<const Parameter> parameters, bool setsOutline);

} // namespace ShapeDefaults
