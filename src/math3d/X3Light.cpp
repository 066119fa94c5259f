#include "math3d/X3Light.h"

namespace X3Core {

X3Light::X3Light(double x, double y, double z)
    : Ambient(0, 0, 0, 1), Diffuse(1, 1, 1, 1), Position(x, y, z), Specular(1, 1, 1, 1)
{
}

} // namespace X3Core
