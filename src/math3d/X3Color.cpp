#include "math3d/X3Color.h"

namespace X3Core {

X3Color::X3Color(double red, double green, double blue, double alpha)
    : Red(red), Green(green), Blue(blue), Alpha(alpha)
{
}

std::array<float, 4> X3Color::GetMemoryBlock() const
{
  return {static_cast<float>(Red), static_cast<float>(Green), static_cast<float>(Blue),
          static_cast<float>(Alpha)};
}

} // namespace X3Core
