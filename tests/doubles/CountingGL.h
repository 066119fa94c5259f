/*
 * Counts the calls it is sent instead of drawing them: each override adds one to calls, the two
 * vertex calls also add to vertices, and glBegin also tallies its mode in primitives. Tests read
 * these public fields directly after drawing.
 */
#pragma once

#include <array>
#include <cstddef>

#include "platform/GLLayer.h"

// An OpenGL layer that only counts what it is sent: for benchmarks and for drawings too
// large to record call by call. It never allocates.
class CountingGL final : public GLLayer
{
public:
  void glBegin(glc::Enum mode) override
  {
    ++calls;
    // The mode indexes the array directly, so a mode above glc::POLYGON still counts as a call but
    // is left out of primitives.
    if (mode < primitives.size()) ++primitives[mode];
  }
  void glEnd() override { ++calls; }
  void glVertex3f(float, float, float) override { CountVertex(); }
  void glVertex3d(double, double, double) override { CountVertex(); }
  void glNormal3d(double, double, double) override { ++calls; }
  void glColor4d(double, double, double, double) override { ++calls; }
  void glPointSize(float) override { ++calls; }
  void glEnable(glc::Enum) override { ++calls; }
  void glDepthMask(bool) override { ++calls; }
  void glCullFace(glc::Enum) override { ++calls; }
  void glBlendFunc(glc::Enum, glc::Enum) override { ++calls; }
  void glPolygonOffset(float, float) override { ++calls; }
  void glLightfv(glc::Enum, glc::Enum, const std::array<float, 4>&) override { ++calls; }
  void glClearColor(float, float, float, float) override { ++calls; }
  void glClear(glc::Bitfield) override { ++calls; }
  void glMatrixMode(glc::Enum) override { ++calls; }
  void glLoadIdentity() override { ++calls; }
  void glPushMatrix() override { ++calls; }
  void glPopMatrix() override { ++calls; }
  void glTranslatef(float, float, float) override { ++calls; }
  void glRotated(double, double, double, double) override { ++calls; }
  void glViewport(int, int, int, int) override { ++calls; }
  void gluPerspective(double, double, double, double) override { ++calls; }

  // Every call counts here, vertices included, so calls is at least vertices plus the primitives
  // begun.
  std::size_t calls = 0;
  std::size_t vertices = 0;
  // Primitives begun, by glBegin mode (GL_POINTS to GL_POLYGON).
  std::array<std::size_t, glc::POLYGON + 1> primitives{};

private:
  // Shared by both vertex overloads, so float and double vertices count the same way.
  void CountVertex()
  {
    ++calls;
    ++vertices;
  }
};
