/*
 * Runs one Draw3D with a RecordingGL or a GLSimulator installed as the current layer for that call
 * only, returning the recorded text or the simulator.
 */
#include "ShapeTestSupport.h"

#include "doubles/RecordingGL.h"
#include "platform/CurrentGL.h"

std::string RecordedDraw3D(CCellule& cell, std::int64_t AffContour, std::int64_t AffSurface)
{
  RecordingGL gl;
  ScopedGLLayer current(gl);
  cell.Draw3D(AffContour, AffSurface);
  return gl.Text();
}

GLSimulator SimulatedDraw3D(CCellule& cell, std::int64_t AffContour, std::int64_t AffSurface)
{
  GLSimulator gl;
  ScopedGLLayer current(gl);
  cell.Draw3D(AffContour, AffSurface);
  return gl;
}
