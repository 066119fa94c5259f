#pragma once

#include "platform/GLLayer.h"

// The OpenGL layer of the program: every call goes to libGL or GLU on the context that is
// current (the 3-D surface's, while it renders). A non-finite normal and a rotation with a
// zero or non-finite axis or angle never reach the driver: the previous normal stays, and
// the rotation is no rotation.
class OpenGLLayer final : public GLLayer
{
public:
  void glBegin(glc::Enum mode) override;
  void glEnd() override;
  void glVertex3f(float x, float y, float z) override;
  void glVertex3d(double x, double y, double z) override;
  void glNormal3d(double nx, double ny, double nz) override;
  void glColor4d(double red, double green, double blue, double alpha) override;
  void glPointSize(float size) override;
  void glEnable(glc::Enum capability) override;
  void glDepthMask(bool flag) override;
  void glCullFace(glc::Enum mode) override;
  void glBlendFunc(glc::Enum sfactor, glc::Enum dfactor) override;
  void glPolygonOffset(float factor, float units) override;
  void glLightfv(glc::Enum light, glc::Enum pname, const std::array<float, 4>& params) override;
  void glClearColor(float red, float green, float blue, float alpha) override;
  void glClear(glc::Bitfield mask) override;
  void glMatrixMode(glc::Enum mode) override;
  void glLoadIdentity() override;
  void glPushMatrix() override;
  void glPopMatrix() override;
  void glTranslatef(float x, float y, float z) override;
  void glRotated(double angle, double x, double y, double z) override;
  void glViewport(int x, int y, int width, int height) override;
  void gluPerspective(double fovy, double aspect, double zNear, double zFar) override;
};
