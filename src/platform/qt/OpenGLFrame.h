#pragma once

class QWidget;

// A window that will hold OpenGL surfaces (3-D views in the document frame) composites
// through OpenGL from its first showing: otherwise the toolkit replaces the shown window by
// a new one when the first surface arrives (another window id, a flash, a lost place).
// Call before the window is first shown. Nothing on the offscreen platform, which
// composites no OpenGL.
void PrepareForOpenGLViews(QWidget& window);

// Draws the window once more, now, before the program ends: the window's compositor keeps a
// surface that an OpenGL view has just replaced (a view brought forward and resized while the
// windows close) until its next frame, and the software driver loses that surface for good
// when the compositor ends first. Nothing for a window that is not shown.
void ReleaseReplacedOpenGLSurfaces(QWidget& window);
