/*
 * Sizes the view to 400 by 300, then renders once into a simulator.
 */
#include "SimulatedView.h"

#include "platform/CurrentGL.h"

GLSimulator SimulateView(View3DCore& view)
{
  GLSimulator gl;
  ScopedGLLayer current(gl);
  view.Surface_Resized(400, 300);
  view.Surface_Render();
  return gl;
}
