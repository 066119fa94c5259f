#include "platform/GLArgumentGuards.h"

#include <algorithm>
#include <cmath>

bool IsUsableNormal(double nx, double ny, double nz)
{
  return std::isfinite(nx) && std::isfinite(ny) && std::isfinite(nz);
}

std::optional<std::array<double, 3>> UsableRotationAxis(double angle, double x, double y, double z)
{
  if (!std::isfinite(angle) || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z))
    return std::nullopt;
  const double largest = std::max({std::fabs(x), std::fabs(y), std::fabs(z)});
  if (largest == 0) return std::nullopt;
  return std::array<double, 3>{x / largest, y / largest, z / largest};
}
