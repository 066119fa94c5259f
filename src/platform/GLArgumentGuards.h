#pragma once

#include <array>
#include <optional>

// What the program never hands an OpenGL driver: some drivers turn these into NaN in the
// lighting or the model-view matrix, and the whole view goes blank from then on.

// A normal is usable when all three components are finite.
bool IsUsableNormal(double nx, double ny, double nz);

// The axis a rotation may be sent with: scaled so that its largest component is 1 (the
// driver normalises it then without overflow or underflow), or nothing when the angle or
// the axis is not finite or the axis is zero, which stand for no rotation at all.
std::optional<std::array<double, 3>> UsableRotationAxis(double angle, double x, double y, double z);
