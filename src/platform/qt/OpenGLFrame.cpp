#include "platform/qt/OpenGLFrame.h"

#include <QGuiApplication>
#include <QOpenGLWidget>

void PrepareForOpenGLViews(QWidget& window)
{
  if (QGuiApplication::platformName() == "offscreen") return;
  // A hidden surface never makes a context of its own; it only marks the window as one
  // that composites OpenGL content.
  auto* marker = new QOpenGLWidget(&window);
  marker->setObjectName("OpenGLCompositionMarker");
  marker->hide();
}

void ReleaseReplacedOpenGLSurfaces(QWidget& window)
{
  if (window.isVisible()) window.repaint();
}
