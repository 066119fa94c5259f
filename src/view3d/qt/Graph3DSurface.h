#pragma once

#include <QOpenGLWidget>
#include <memory>

#include "view3d/WheelNotches.h"

class View3DCore;
class OpenGLLayer;

// The OpenGL surface of a 3-D view: hands its context's events and its mouse to the view's
// core, and the core draws through the real OpenGL layer while a render runs. It shares the
// core with its window: the window's members go before its child widgets, and the core must
// stay for as long as the surface can still be called.
class Graph3DSurface : public QOpenGLWidget
{
  Q_OBJECT

public:
  Graph3DSurface(std::shared_ptr<View3DCore> core, QWidget* parent);
  ~Graph3DSurface() override;

protected:
  void initializeGL() override;
  void resizeGL(int width, int height) override;
  void paintGL() override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

private:
  const std::shared_ptr<View3DCore> core_;
  std::unique_ptr<OpenGLLayer> layer_;
  WheelNotches wheel_;
};
