#include "shapes/ShapeDefaults.h"

#include "sheet/CCellule.h"

namespace ShapeDefaults {

void Apply(CCellule& cell, std::int32_t typeCode, std::span<const Parameter> parameters, bool setsOutline)
{
  cell.bCalcul = false;
  cell.bError = false;
  cell.SetType(typeCode);
  const std::size_t count = parameters.size();
  cell.NbVal = static_cast<std::int32_t>(count);
  cell.Text.resize(count + 1);
  cell.ValNum.resize(count + 1, 0.0);
  cell.Commentaire.resize(count + 1);
  for (std::size_t i = 0; i < count; ++i)
    cell.Text[i] = parameters[i].text;
  if (setsOutline) cell.bAffTrait = true;
  for (std::size_t i = 0; i < count; ++i)
    cell.Commentaire[i] = parameters[i].label({});
}

} // namespace ShapeDefaults
