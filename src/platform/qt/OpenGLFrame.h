#pragma once

class QWidget;

// A window that will hold OpenGL surfaces (3-D views in the document frame) composites
// through OpenGL from its first showing: otherwise the toolkit replaces the shown window by
// a new one when the first surface arrives (another window id, a flash, a lost place).
// Call before the window is first shown. Nothing on the offscreen platform, which
// composites no OpenGL.
void PrepareForOpenGLViews(QWidget& window);
