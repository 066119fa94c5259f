#pragma once

#include <array>

#include "platform/GLConstants.h"

// Exactly the OpenGL 1.x and GLU calls the program makes. The renderer and the shapes
// draw only through this layer: the program with the real driver, tests with a recorder
// or a simulator. Argument types follow OpenGL's own (floats stay floats).
class GLLayer
{
public:
  virtual ~GLLayer() = default;

  virtual void glBegin(glc::Enum mode) = 0;
  virtual void glEnd() = 0;
  virtual void glVertex3f(float x, float y, float z) = 0;
  virtual void glVertex3d(double x, double y, double z) = 0;
  virtual void glNormal3d(double nx, double ny, double nz) = 0;
  virtual void glColor4d(double red, double green, double blue, double alpha) = 0;
  virtual void glPointSize(float size) = 0;
  virtual void glEnable(glc::Enum capability) = 0;
  virtual void glDepthMask(bool flag) = 0;
  virtual void glCullFace(glc::Enum mode) = 0;
  virtual void glBlendFunc(glc::Enum sfactor, glc::Enum dfactor) = 0;
  virtual void glPolygonOffset(float factor, float units) = 0;
  // params: the four floats of a light parameter (position, ambient, diffuse or specular).
  virtual void glLightfv(glc::Enum light, glc::Enum pname, const std::array<float, 4>& params) = 0;
  virtual void glClearColor(float red, float green, float blue, float alpha) = 0;
  virtual void glClear(glc::Bitfield mask) = 0;
  virtual void glMatrixMode(glc::Enum mode) = 0;
  virtual void glLoadIdentity() = 0;
  virtual void glPushMatrix() = 0;
  virtual void glPopMatrix() = 0;
  virtual void glTranslatef(float x, float y, float z) = 0;
  virtual void glRotated(double angle, double x, double y, double z) = 0;
  virtual void glViewport(int x, int y, int width, int height) = 0;
  virtual void gluPerspective(double fovy, double aspect, double zNear, double zFar) = 0;
};
