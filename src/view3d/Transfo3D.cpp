#include "view3d/Transfo3D.h"

#include <cmath>

namespace Transfo3D {

Matrice mProduit{};
Matrice mPosition{};
Matrice mRotation{};
Matrice mRotX{};
Matrice mRotY{};
Matrice mRotZ{};
Matrice mTrans{};

namespace {
// Degrees to radians with pi to nine decimals, the constant shapes were always placed with.
double Radians(double degrees)
{
  return degrees * 3.141592654 / 180;
}

// The identity with the turn's cosine at c1 and c2, minus its sine at minusSin and its
// sine at plusSin: counter-clockwise seen from the positive end of the axis.
void SetRotation(Matrice& m, double angle, int c1, int minusSin, int plusSin, int c2)
{
  const double a = Radians(angle);
  const double s = std::sin(a);
  const double c = std::cos(a);
  Module1::MatriceIdentite(m);
  m[c1] = c;
  m[minusSin] = -s;
  m[plusSin] = s;
  m[c2] = c;
}
} // namespace

void MakeTrans(double tx, double ty, double tz)
{
  Module1::MatriceIdentite(mTrans);
  mTrans[3] = tx;
  mTrans[7] = ty;
  mTrans[11] = tz;
}

void MakeRotX(double angle)
{
  SetRotation(mRotX, angle, 5, 6, 9, 10);
}

void MakeRotY(double angle)
{
  SetRotation(mRotY, angle, 0, 8, 2, 10);
}

void MakeRotZ(double angle)
{
  SetRotation(mRotZ, angle, 0, 1, 4, 5);
}

void MakePosition(double rx, double ry, double rz, double tx, double ty, double tz)
{
  Module1::MatriceIdentite(mPosition);
  MakeTrans(tx, ty, tz);
  Module1::ProduitMatrice(mPosition, mTrans, mProduit);
  MakeRotX(rx);
  Module1::ProduitMatrice(mProduit, mRotX, mPosition);
  MakeRotY(ry);
  Module1::ProduitMatrice(mPosition, mRotY, mProduit);
  MakeRotZ(rz);
  Module1::ProduitMatrice(mProduit, mRotZ, mPosition);
}

void MakeRotation(double rx, double ry, double rz)
{
  MakeRotX(rx);
  MakeRotY(ry);
  Module1::ProduitMatrice(mRotX, mRotY, mProduit);
  MakeRotZ(rz);
  Module1::ProduitMatrice(mProduit, mRotZ, mRotation);
}

void TransformPoint(Cpt3d& p, double x, double y, double z)
{
  const Vecteur4 local{x, y, z, 1};
  Vecteur4 world{};
  Module1::ProduitMatVect(mPosition, local, world);
  p.xx = world[0];
  p.yy = world[1];
  p.zz = world[2];
}

void TransformNormal(Cpt3d& out, const Cpt3d& in)
{
  const Vecteur4 local{in.xx, in.yy, in.zz, 1};
  Vecteur4 world{};
  Module1::ProduitMatVect(mRotation, local, world);
  out.xx = world[0];
  out.yy = world[1];
  out.zz = world[2];
}

void Normalise(Cpt3d& v)
{
  const double length = std::sqrt(v.xx * v.xx + v.yy * v.yy + v.zz * v.zz);
  if (length > 0) {
    v.xx = v.xx / length;
    v.yy = v.yy / length;
    v.zz = v.zz / length;
  }
}

void FaceNormal(Cpt3d& n, const Cpt3d& a, const Cpt3d& b, const Cpt3d& c)
{
  const double ux = b.xx - a.xx;
  const double uy = b.yy - a.yy;
  const double uz = b.zz - a.zz;
  const double vx = c.xx - b.xx;
  const double vy = c.yy - b.yy;
  const double vz = c.zz - b.zz;
  const double nx = uy * vz - uz * vy;
  const double ny = uz * vx - ux * vz;
  const double nz = ux * vy - uy * vx;
  const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
  n.xx = nx / length;
  n.yy = ny / length;
  n.zz = nz / length;
}

} // namespace Transfo3D
