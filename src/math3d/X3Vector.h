#pragma once

#include <array>

namespace X3Core {

// A direction for OpenGL: the light's position and the view rotation's axis.
class X3Vector
{
public:
  X3Vector() = default;
  X3Vector(double x, double y, double z);

  // The four floats of a light parameter: X, Y, Z and 0, so a light placed by a
  // vector is directional.
  std::array<float, 4> GetMemoryBlock() const;
  // Scales to length 1; a zero vector stays zero.
  void Normalize();

  double X = 0;
  double Y = 0;
  double Z = 0;
};

} // namespace X3Core
