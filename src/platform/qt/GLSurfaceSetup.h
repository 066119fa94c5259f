#pragma once

// Must run before the QApplication exists: the default surface format of every OpenGL
// surface (compatibility profile for fixed-function GL, 24-bit depth, double buffer,
// no alpha buffer so a view never composites as see-through) and shared contexts, so a
// surface moved between windows keeps its context.
void ConfigureGLSurfaceDefaults();

// Once the QApplication exists: true when its platform would show windows but cannot give
// them OpenGL (minimal, vnc, linuxfb...), where the first OpenGL surface would crash. The
// contexts shared by the defaults above are made with the application; one that could not
// be made says so. The offscreen platform, on which the widget tests run, shows no window.
bool OpenGLWindowsUnavailable();
