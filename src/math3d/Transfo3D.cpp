#include "math3d/Transfo3D.h"

#include <cmath>

#include "math3d/ElementaryMatrices.h"

namespace Transfo3D {

Matrice mProduit{};
Matrice mPosition{};
Matrice mRotation{};
Matrice mRotX{};
Matrice mRotY{};
Matrice mRotZ{};
Matrice mTrans{};

void MakeTrans(double tx, double ty, double tz)
{
  ElementaryMatrices::Translation(mTrans, tx, ty, tz);
}

void MakeRotX(double angle)
{
  ElementaryMatrices::RotationX(mRotX, angle);
}

void MakeRotY(double angle)
{
  ElementaryMatrices::RotationY(mRotY, angle);
}

void MakeRotZ(double angle)
{
  ElementaryMatrices::RotationZ(mRotZ, angle);
}

void MakePosition(double rx, double ry, double rz, double tx, double ty, double tz)
{
  Module1::MatriceIdentite(mPosition);
  MakeTrans(tx, ty, tz);
  Module1::ProduitMatrice(mPosition, mTrans, mProduit);
  ElementaryMatrices::AppendRotations(mProduit, mRotX, mRotY, mRotZ, rx, ry, rz, mPosition);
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
  ElementaryMatrices::TransformPoint(mPosition, p, x, y, z);
}

void TransformNormal(Cpt3d& out, const Cpt3d& in)
{
  ElementaryMatrices::TransformPoint(mRotation, out, in.xx, in.yy, in.zz);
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
