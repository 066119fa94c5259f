#include "view3d/qt/Graph3DSurface.h"

#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QWheelEvent>
#include <cmath>
#include <utility>

#include "platform/CurrentGL.h"
#include "platform/qt/OpenGLLayer.h"
#include "view3d/View3DCore.h"

namespace {

std::int64_t DevicePixels(int logical, qreal ratio)
{
  return static_cast<std::int64_t>(std::lround(logical * ratio));
}

} // namespace

Graph3DSurface::Graph3DSurface(std::shared_ptr<View3DCore> core, QWidget* parent)
    : QOpenGLWidget(parent), core_(std::move(core)), layer_(std::make_unique<OpenGLLayer>())
{
  // No alpha anywhere in what the view shows: it composites opaque whatever is drawn.
  setTextureFormat(GL_RGB8);
}

Graph3DSurface::~Graph3DSurface() = default;

void Graph3DSurface::initializeGL()
{
  // Faces are blended: their alpha must never reach the framebuffer, or the view would
  // composite as see-through. Colour only, never alpha.
  context()->functions()->glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
  ScopedGLLayer current(*layer_);
  core_->Surface_Open();
}

void Graph3DSurface::resizeGL(int width, int height)
{
  ScopedGLLayer current(*layer_);
  const qreal ratio = devicePixelRatioF();
  core_->Surface_Resized(DevicePixels(width, ratio), DevicePixels(height, ratio));
}

void Graph3DSurface::paintGL()
{
  ScopedGLLayer current(*layer_);
  core_->Surface_Render();
}

void Graph3DSurface::mousePressEvent(QMouseEvent* event)
{
  const QPoint at = event->position().toPoint();
  core_->Surface_MouseDown(at.x(), at.y());
  event->accept();
}

void Graph3DSurface::mouseMoveEvent(QMouseEvent* event)
{
  // Without mouse tracking moves come only while a button is held: each is a drag step.
  if (event->buttons() == Qt::NoButton) return;
  const QPoint at = event->position().toPoint();
  core_->Surface_MouseDrag(at.x(), at.y());
  event->accept();
}

void Graph3DSurface::wheelEvent(QWheelEvent* event)
{
  QPoint eighths = event->angleDelta();
  // X11 delivers the vertical wheel turned with Alt held as a horizontal turn; the view
  // zooms with Alt and the vertical wheel, so take it back as vertical.
  if ((event->modifiers() & Qt::AltModifier) && eighths.y() == 0) eighths = QPoint(0, eighths.x());
  const WheelNotches::Notches notches = wheel_.Add(eighths.x(), eighths.y());
  if (notches.x != 0 || notches.y != 0) {
    // Qt counts a turn up or to the left as positive; the view counts down and right.
    const QPoint at = event->position().toPoint();
    core_->Surface_MouseWheel(at.x(), at.y(), -notches.x, -notches.y);
  }
  event->accept();
}
