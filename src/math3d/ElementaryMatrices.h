#pragma once

#include "math3d/Cpt3d.h"
#include "math3d/MatrixRoutines.h"

// The translations and axis rotations that place shapes and views, written into a
// caller's matrix (every element rewritten). Angles are in degrees; a turn is
// counter-clockwise seen from the positive end of its axis.
namespace ElementaryMatrices {

// Degrees to radians with pi to nine decimals, the constant shapes and views were always
// placed with: a quarter turn has a cosine of about -2.05e-10, not 0.
double Radians(double degrees);

void Translation(Matrice& m, double tx, double ty, double tz);
void RotationX(Matrice& m, double degrees);
void RotationY(Matrice& m, double degrees);
void RotationZ(Matrice& m, double degrees);

// result := start * Rx(rx) * Ry(ry) * Rz(rz), so the turn about Z acts first. The three
// turns are built into rotX, rotY and rotZ; start serves as scratch and is overwritten.
void AppendRotations(Matrice& start, Matrice& rotX, Matrice& rotY, Matrice& rotZ, double rx, double ry,
                     double rz, Matrice& result);

// p := m * (x, y, z, 1), without division by w.
void TransformPoint(const Matrice& m, Cpt3d& p, double x, double y, double z);

} // namespace ElementaryMatrices
