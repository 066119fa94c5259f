#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "doubles/GLCall.h"
#include "platform/GLLayer.h"

// An OpenGL layer that keeps every call, for tests: typed (floats stay floats) through
// Calls(), or as one line of text per call through Lines() for text fixtures.
class RecordingGL final : public GLLayer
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

  const std::vector<GLCall>& Calls() const { return calls_; }
  // Every call as its text line, in order.
  std::vector<std::string> Lines() const;
  // All the lines joined, each ended by a newline: a whole fixture in one string.
  std::string Text() const;
  // How many calls of that name were made ("glVertex3f", "glBegin" ...).
  std::size_t Count(std::string_view name) const;
  // The calls of that name, in order.
  std::vector<GLCall> CallsNamed(std::string_view name) const;
  void Clear() { calls_.clear(); }

private:
  void Record(const char* name, std::vector<GLArg> args);

  std::vector<GLCall> calls_;
};
