#include "math3d/ElementaryMatrices.h"

#include <cmath>

namespace ElementaryMatrices {

namespace {
// The identity with the turn's cosine at c1 and c2, minus its sine at minusSin and its
// sine at plusSin.
void SetRotation(Matrice& m, double degrees, int c1, int minusSin, int plusSin, int c2)
{
  const double a = Radians(degrees);
  const double s = std::sin(a);
  const double c = std::cos(a);
  Module1::MatriceIdentite(m);
  m[c1] = c;
  m[minusSin] = -s;
  m[plusSin] = s;
  m[c2] = c;
}
} // namespace

double Radians(double degrees)
{
  return degrees * 3.141592654 / 180;
}

void Translation(Matrice& m, double tx, double ty, double tz)
{
  Module1::MatriceIdentite(m);
  m[3] = tx;
  m[7] = ty;
  m[11] = tz;
}

void RotationX(Matrice& m, double degrees)
{
  SetRotation(m, degrees, 5, 6, 9, 10);
}

void RotationY(Matrice& m, double degrees)
{
  SetRotation(m, degrees, 0, 8, 2, 10);
}

void RotationZ(Matrice& m, double degrees)
{
  SetRotation(m, degrees, 0, 1, 4, 5);
}

void AppendRotations(Matrice& start, Matrice& rotX, Matrice& rotY, Matrice& rotZ, double rx, double ry,
                     double rz, Matrice& result)
{
  RotationX(rotX, rx);
  Module1::ProduitMatrice(start, rotX, result);
  RotationY(rotY, ry);
  Module1::ProduitMatrice(result, rotY, start);
  RotationZ(rotZ, rz);
  Module1::ProduitMatrice(start, rotZ, result);
}

void TransformPoint(const Matrice& m, Cpt3d& p, double x, double y, double z)
{
  Vecteur4 r{};
  Module1::ProduitMatVect(m, {x, y, z, 1.0}, r);
  p.xx = r[0];
  p.yy = r[1];
  p.zz = r[2];
}

} // namespace ElementaryMatrices
