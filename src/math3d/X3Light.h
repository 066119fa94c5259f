#pragma once

#include "math3d/X3Color.h"
#include "math3d/X3Vector.h"

namespace X3Core {

// One directional light: black ambient, white diffuse and specular, shining from the
// given direction.
class X3Light
{
public:
  X3Light(double x, double y, double z);

  X3Color Ambient;
  X3Color Diffuse;
  X3Vector Position;
  X3Color Specular;
};

} // namespace X3Core
