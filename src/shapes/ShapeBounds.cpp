#include "shapes/ShapeBounds.h"

#include <cmath>

#include "math3d/ValeursMinMax.h"

namespace ShapeBounds {

namespace {
void WidenAxis(double& min, double& max, double low, double high)
{
  if (low < min) min = low;
  if (high > max) max = high;
}
} // namespace

void WidenByCube(ValeursMinMax& bounds, double xg, double yg, double zg, double h)
{
  WidenAxis(bounds.xMin, bounds.xMax, xg - h, xg + h);
  WidenAxis(bounds.yMin, bounds.yMax, yg - h, yg + h);
  WidenAxis(bounds.zMin, bounds.zMax, zg - h, zg + h);
}

void WidenByPoint(ValeursMinMax& bounds, double x, double y, double z)
{
  WidenAxis(bounds.xMin, bounds.xMax, x, x);
  WidenAxis(bounds.yMin, bounds.yMax, y, y);
  WidenAxis(bounds.zMin, bounds.zMax, z, z);
}

double Length(double x, double y, double z)
{
  return std::sqrt(x * x + y * y + z * z);
}

double ReachAbout(double x, double y, double z, double radius)
{
  return Length(x, y, z) + radius;
}

} // namespace ShapeBounds
