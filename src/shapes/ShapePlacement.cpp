#include "shapes/ShapePlacement.h"

#include "math3d/Transfo3D.h"
#include "sheet/CCellule.h"

namespace ShapePlacement {

void PlaceShape(const CCellule& cell)
{
  const double xg = cell.GetValNum(0);
  const double yg = cell.GetValNum(1);
  const double zg = cell.GetValNum(2);
  const double rx = cell.GetValNum(3);
  const double ry = cell.GetValNum(4);
  const double rz = cell.GetValNum(5);
  Transfo3D::MakePosition(rx, ry, rz, xg, yg, zg);
  Transfo3D::MakeRotation(rx, ry, rz);
}

Cpt3d SceneNormal(double x, double y, double z)
{
  Cpt3d n{x, y, z};
  Transfo3D::TransformNormal(n, n);
  Transfo3D::Normalise(n);
  return n;
}

void BeginFace(GLLayer& gl, glc::Enum mode, const CCellule& cell)
{
  gl.glBegin(mode);
  gl.glColor4d(cell.kRed, cell.kGreen, cell.kBlue, cell.kAlpha);
}

void BeginOutline(GLLayer& gl, glc::Enum mode, double grey)
{
  gl.glBegin(mode);
  gl.glColor4d(grey, grey, grey, 1);
}

void SendNormal(GLLayer& gl, const Cpt3d& n)
{
  gl.glNormal3d(n.xx, n.yy, n.zz);
}

void SendVertexF(GLLayer& gl, const Cpt3d& p)
{
  gl.glVertex3f(static_cast<float>(p.xx), static_cast<float>(p.yy), static_cast<float>(p.zz));
}

} // namespace ShapePlacement
