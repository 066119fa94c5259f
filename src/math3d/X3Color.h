#pragma once

#include <array>

namespace X3Core {

// A colour of a light, components from 0 to 1.
class X3Color
{
public:
  X3Color() = default;
  X3Color(double red, double green, double blue, double alpha);

  // The four floats of a light parameter: red, green, blue, alpha.
  std::array<float, 4> GetMemoryBlock() const;

  double Red = 0;
  double Green = 0;
  double Blue = 0;
  double Alpha = 0;
};

} // namespace X3Core
