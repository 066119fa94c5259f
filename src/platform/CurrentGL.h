#pragma once

#include "platform/GLLayer.h"

// Like OpenGL's current context: the renderer makes a layer current for the length of a
// render, and the shapes' Draw3D reach it without an extra argument.
// With no layer current, calls go to a layer that does nothing.
GLLayer& GL();

// Makes a layer current for its lifetime; the previous one comes back afterwards.
class ScopedGLLayer
{
public:
  explicit ScopedGLLayer(GLLayer& layer);
  ~ScopedGLLayer();
  ScopedGLLayer(const ScopedGLLayer&) = delete;
  ScopedGLLayer& operator=(const ScopedGLLayer&) = delete;

private:
  GLLayer* previous_;
};
