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
// The shapes' angles are converted with pi to nine decimals, as the documents expect.
double Radians(double degrees)
{
  return degrees * 3.141592654 / 180;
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
  const double a = Radians(angle);
  const double s = std::sin(a);
  const double c = std::cos(a);
  Module1::MatriceIdentite(mRotX);
  mRotX[5] = c;
  mRotX[6] = -s;
  mRotX[9] = s;
  mRotX[10] = c;
}

void MakeRotY(double angle)
{
  const double a = Radians(angle);
  const double s = std::sin(a);
  const double c = std::cos(a);
  Module1::MatriceIdentite(mRotY);
  mRotY[0] = c;
  mRotY[2] = s;
  mRotY[8] = -s;
  mRotY[10] = c;
}

void MakeRotZ(double angle)
{
  const double a = Radians(angle);
  const double s = std::sin(a);
  const double c = std::cos(a);
  Module1::MatriceIdentite(mRotZ);
  mRotZ[0] = c;
  mRotZ[1] = -s;
  mRotZ[4] = s;
  mRotZ[5] = c;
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
