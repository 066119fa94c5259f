#include "shapes/ShapeDefaults.h"

#include "sheet/CCellule.h"

#include <cassert>

namespace ShapeDefaults {

void Apply(CCellule& cell, std::int32_t typeCode, std::span<const Parameter> parameters, bool setsOutline)
{
  cell.bCalcul = false;
  cell.bError = false;
  cell.SetType(typeCode);
  const std::size_t count = parameters.size();
  assert(count <= kMaxParameters);
  cell.NbVal = static_cast<std::int32_t>(count);
  // The texts in one write; no shape has more than ten parameters.
  std::string_view texts[kMaxParameters + 1];
  for (std::size_t i = 0; i < count; ++i)
    texts[i] = parameters[i].text;
  cell.Text = ParameterTexts(std::span<const std::string_view>(texts, count + 1));
  cell.ValNum.resize(count + 1, 0.0);
  if (setsOutline) cell.bAffTrait = true;
}

std::vector<std::string> Labels(std::span<const Parameter> parameters)
{
  std::vector<std::string> labels;
  labels.reserve(parameters.size() + 1);
  for (const Parameter& parameter : parameters)
    labels.push_back(parameter.label({}));
  labels.emplace_back();
  return labels;
}

} // namespace ShapeDefaults
