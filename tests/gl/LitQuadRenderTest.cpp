#include <gtest/gtest.h>

#include <GL/gl.h>
#include <QDir>
#include <QImage>
#include <QOpenGLWidget>
#include <QTest>
#include <limits>

#include "platform/CurrentGL.h"
#include "platform/qt/OpenGLLayer.h"

namespace {

// Draws the way the 3-D view does: fixed-function state, one directional light from the
// viewer, pale yellow faces, all through the program's OpenGL layer.
class LitQuadSurface final : public QOpenGLWidget
{
protected:
  void paintGL() override
  {
    OpenGLLayer layer;
    ScopedGLLayer use(layer);
    // Alpha stays as cleared, or the widget would composite as see-through.
    ::glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    GL().glEnable(glc::DEPTH_TEST);
    GL().glDepthMask(true);
    GL().glCullFace(glc::BACK);
    GL().glEnable(glc::CULL_FACE);
    GL().glEnable(glc::LIGHTING);
    GL().glEnable(glc::COLOR_MATERIAL);
    GL().glEnable(glc::BLEND);
    GL().glBlendFunc(glc::SRC_ALPHA, glc::ONE_MINUS_SRC_ALPHA);
    GL().glLightfv(glc::LIGHT0, glc::POSITION, {0, 0, 1, 0});
    GL().glLightfv(glc::LIGHT0, glc::AMBIENT, {0, 0, 0, 1});
    GL().glLightfv(glc::LIGHT0, glc::DIFFUSE, {1, 1, 1, 1});
    GL().glLightfv(glc::LIGHT0, glc::SPECULAR, {1, 1, 1, 1});
    GL().glEnable(glc::LIGHT0);

    GL().glViewport(0, 0, width() * devicePixelRatio(), height() * devicePixelRatio());
    GL().glMatrixMode(glc::PROJECTION);
    GL().glLoadIdentity();
    GL().gluPerspective(60, static_cast<double>(width()) / height(), 1, 1000000);
    GL().glMatrixMode(glc::MODELVIEW);
    GL().glLoadIdentity();

    GL().glClearColor(1, 1, 1, 1);
    GL().glClear(glc::COLOR_BUFFER_BIT | glc::DEPTH_BUFFER_BIT);
    GL().glPushMatrix();
    GL().glTranslatef(0, 0, -5);
    GL().glRotated(0, 0, 0, 0); // the identity rotation of a fresh view
    GL().glColor4d(0.98, 0.97, 0.72, 1);

    // Left: counter-clockwise towards the viewer. The non-finite normal must not reach
    // the driver, or the lighting of the face would be NaN.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    GL().glBegin(glc::QUADS);
    GL().glNormal3d(0, 0, 1);
    GL().glNormal3d(nan, nan, nan);
    GL().glVertex3d(-2.5, -1, 0);
    GL().glVertex3d(-0.5, -1, 0);
    GL().glVertex3d(-0.5, 1, 0);
    GL().glVertex3d(-2.5, 1, 0);
    GL().glEnd();
    // Right: clockwise, a back face, culled.
    GL().glBegin(glc::QUADS);
    GL().glNormal3d(0, 0, 1);
    GL().glVertex3f(0.5f, -1, 0);
    GL().glVertex3f(0.5f, 1, 0);
    GL().glVertex3f(2.5f, 1, 0);
    GL().glVertex3f(2.5f, -1, 0);
    GL().glEnd();
    GL().glPopMatrix();
  }
};

QString OutputDirectory()
{
  const QByteArray dir = qgetenv("CUBENOR_TEST_OUTPUT");
  return dir.isEmpty() ? QDir::tempPath() : QString::fromLocal8Bit(dir);
}

} // namespace

TEST(OpenGLRender, LitQuadThroughTheRealLayer)
{
  LitQuadSurface surface;
  surface.resize(240, 160);
  surface.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&surface));
  const QImage image = surface.grabFramebuffer();
  ASSERT_FALSE(image.isNull());
  image.save(QDir(OutputDirectory()).filePath("lit_quad.png"));

  const double scale = image.width() / 240.0;
  const QColor face = image.pixelColor(static_cast<int>(70 * scale), static_cast<int>(80 * scale));
  const QColor culled = image.pixelColor(static_cast<int>(170 * scale), static_cast<int>(80 * scale));
  const QColor corner = image.pixelColor(2, 2);

  // Lit head-on: diffuse (0.98, 0.97, 0.72) plus the scene's ambient 0.2 of it, clamped,
  // about (255, 255, 220). Unlit it would be (250, 247, 184); a NaN normal gives black.
  EXPECT_EQ(face.red(), 255);
  EXPECT_EQ(face.green(), 255);
  EXPECT_NEAR(face.blue(), 220, 3);
  EXPECT_EQ(face.alpha(), 255);
  EXPECT_EQ(culled, QColor(Qt::white));
  EXPECT_EQ(corner, QColor(Qt::white));
}
