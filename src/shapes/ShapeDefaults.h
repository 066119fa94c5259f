#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CCellule;

// The parameter layout every shape's constructor sets up.
namespace ShapeDefaults {

inline constexpr std::size_t kMaxParameters = 10;

struct Parameter
{
  std::string_view text;                  // default parameter text
  std::string (*label)(std::string_view); // its label, read from the text constants
};

// In this order: not calculated and no error, the type code, the parameter count, the
// texts and values with one spare entry, the default texts, then the outline flag when
// setsOutline. Values stay 0 until the sheet calculates the cell.
void Apply(CCellule& cell, std::int32_t typeCode, std::span<const Parameter> parameters, bool setsOutline);

// The class's label table: the parameters' labels read from the text constants, then one
// spare empty entry, as the texts have.
std::vector<std::string> Labels(std::span<const Parameter> parameters);

} // namespace ShapeDefaults
