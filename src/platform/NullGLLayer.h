#pragma once

#include "platform/GLLayer.h"

// Swallows every call: what shapes draw into when no render is under way.
class NullGLLayer final : public GLLayer
{
public:
  void glBegin(glc::Enum) override {}
  void glEnd() override {}
  void glVertex3f(float, float, float) override {}
  void glVertex3d(double, double, double) override {}
  void glNormal3d(double, double, double) override {}
  void glColor4d(double, double, double, double) override {}
  void glPointSize(float) override {}
  void glEnable(glc::Enum) override {}
  void glDepthMask(bool) override {}
  void glCullFace(glc::Enum) override {}
  void glBlendFunc(glc::Enum, glc::Enum) override {}
  void glPolygonOffset(float, float) override {}
  void glLightfv(glc::Enum, glc::Enum, const std::array<float, 4>&) override {}
  void glClearColor(float, float, float, float) override {}
  void glClear(glc::Bitfield) override {}
  void glMatrixMode(glc::Enum) override {}
  void glLoadIdentity() override {}
  void glPushMatrix() override {}
  void glPopMatrix() override {}
  void glTranslatef(float, float, float) override {}
  void glRotated(double, double, double, double) override {}
  void glViewport(int, int, int, int) override {}
  void gluPerspective(double, double, double, double) override {}
};
