#pragma once

#include "math3d/Cpt3d.h"
#include "math3d/MatrixRoutines.h"

// Places a shape in the scene: its position matrix (T * Rx * Ry * Rz) and its
// rotation-only matrix, applied to local corners and normals. Angles are in degrees.
// The matrices are program-wide scratch: each shape rebuilds both at the start of its
// Draw3D and transforms its points before the next shape draws.
namespace Transfo3D {

extern Matrice mProduit;
extern Matrice mPosition;
extern Matrice mRotation;
extern Matrice mRotX;
extern Matrice mRotY;
extern Matrice mRotZ;
extern Matrice mTrans;

void MakeTrans(double tx, double ty, double tz);
void MakeRotX(double angle);
void MakeRotY(double angle);
void MakeRotZ(double angle);
// mPosition = T(tx, ty, tz) * Rx * Ry * Rz.
void MakePosition(double rx, double ry, double rz, double tx, double ty, double tz);
// mRotation = Rx * Ry * Rz; mPosition is left alone.
void MakeRotation(double rx, double ry, double rz);
// p = mPosition * (x, y, z, 1), without division by w.
void TransformPoint(Cpt3d& p, double x, double y, double z);
// out = mRotation * in; out may be in itself.
void TransformNormal(Cpt3d& out, const Cpt3d& in);
// Scales v to length 1; a zero vector stays as it is.
void Normalise(Cpt3d& v);
// Unit normal of (b - a) x (c - b): it points to the side from which a, b, c run
// counter-clockwise. Collinear points give NaN components (no test of the length).
void FaceNormal(Cpt3d& n, const Cpt3d& a, const Cpt3d& b, const Cpt3d& c);

} // namespace Transfo3D
