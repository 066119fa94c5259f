#include "view3d/X3Core.h"

#include <algorithm>
#include <cmath>

#include "platform/CurrentGL.h"

namespace X3Core {

void X3SetPerspective(const X3Surface& surface, double fovy, double zNear, double zFar)
{
  const int width = surface.Width();
  const int height = surface.Height();
  GLLayer& gl = GL();
  gl.glViewport(0, 0, width, height);
  gl.glMatrixMode(glc::PROJECTION);
  gl.glLoadIdentity();
  gl.gluPerspective(fovy, static_cast<double>(width) / static_cast<double>(height), zNear, zFar);
  gl.glMatrixMode(glc::MODELVIEW);
  gl.glLoadIdentity();
}

void X3InitState()
{
  GLLayer& gl = GL();
  gl.glEnable(glc::DEPTH_TEST);
  gl.glDepthMask(true);
  gl.glCullFace(glc::BACK);
  gl.glEnable(glc::CULL_FACE);
  gl.glEnable(glc::LIGHTING);
  gl.glEnable(glc::COLOR_MATERIAL);
  gl.glEnable(glc::BLEND);
  gl.glBlendFunc(glc::SRC_ALPHA, glc::ONE_MINUS_SRC_ALPHA);
  gl.glEnable(glc::TEXTURE_2D);
  // Outlines are drawn over their own faces, at the same depth: the faces go a hair further
  // back, or the two fight for every pixel and the outlines show dotted.
  gl.glEnable(glc::POLYGON_OFFSET_FILL);
  gl.glPolygonOffset(1, 1);
}

void X3LoadLight(glc::Enum light, const X3Light& L)
{
  GLLayer& gl = GL();
  gl.glLightfv(light, glc::POSITION, L.Position.GetMemoryBlock());
  gl.glLightfv(light, glc::AMBIENT, L.Ambient.GetMemoryBlock());
  gl.glLightfv(light, glc::DIFFUSE, L.Diffuse.GetMemoryBlock());
  gl.glLightfv(light, glc::SPECULAR, L.Specular.GetMemoryBlock());
  gl.glEnable(light);
}

void X3ApplyRotation(const X3Quaternion& q)
{
  X3Vector axis(q.X, q.Y, q.Z);
  axis.Normalize();
  // A product that was not normalised may carry W a hair beyond 1, where acos gives
  // NaN and the whole view would vanish; such a W means no turn.
  const double w = std::clamp(q.W, -1.0, 1.0);
  const double angle = std::acos(w) * 2 * 57.29577951308232;
  GL().glRotated(angle, axis.X, axis.Y, axis.Z);
}

void X3RotateByMouse(X3Quaternion& q, double ax, double ay)
{
  X3Quaternion acc;
  X3Quaternion tmp;
  if (ax != 0) {
    tmp.FromEulerRotation(1, 0, 0, ax);
    acc.Multiply(tmp);
  }
  if (ay != 0) {
    tmp.FromEulerRotation(0, 1, 0, ay);
    acc.Multiply(tmp);
  }
  acc.Multiply(q);
  acc.Normalize();
  q.W = acc.W;
  q.X = acc.X;
  q.Y = acc.Y;
  q.Z = acc.Z;
}

} // namespace X3Core
