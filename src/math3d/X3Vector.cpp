#include "math3d/X3Vector.h"

#include <cmath>

namespace X3Core {

X3Vector::X3Vector(double x, double y, double z) : X(x), Y(y), Z(z) {}

std::array<float, 4> X3Vector::GetMemoryBlock() const
{
  return {static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Z), 0.0f};
}

void X3Vector::Normalize()
{
  const double length = std::sqrt(X * X + Y * Y + Z * Z);
  if (length > 0) {
    X = X / length;
    Y = Y / length;
    Z = Z / length;
  }
}

} // namespace X3Core
