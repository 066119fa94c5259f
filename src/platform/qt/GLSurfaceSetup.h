#pragma once

// Must run before the QApplication exists: the default surface format of every OpenGL
// surface (compatibility profile for fixed-function GL, 24-bit depth, double buffer,
// no alpha buffer so a view never composites as see-through) and shared contexts, so a
// surface moved between windows keeps its context.
void ConfigureGLSurfaceDefaults();
