#include <gtest/gtest.h>

#include <GL/gl.h>
#include <QDir>
#include <QImage>
#include <QOpenGLWidget>
#include <QTest>
#include <memory>

#include "platform/CurrentGL.h"
#include "platform/qt/OpenGLLayer.h"
#include "shapes/CCelCube.h"
#include "shapes/CCelCyl.h"
#include "shapes/CCelPlanZ.h"
#include "view3d/X3Core.h"

namespace {

// Renders one cell as the 3-D view does: the set-up routines, a white background, the
// camera 30 units back on the Z axis, then the cell's own calls, all through the real layer.
class OneShapeSurface final : public QOpenGLWidget, public X3Core::X3Surface
{
public:
  explicit OneShapeSurface(std::shared_ptr<CCellule> cell) : cell_(std::move(cell)) {}

  int Width() const override { return static_cast<int>(width() * devicePixelRatio()); }
  int Height() const override { return static_cast<int>(height() * devicePixelRatio()); }

protected:
  void paintGL() override
  {
    OpenGLLayer layer;
    ScopedGLLayer use(layer);
    // Alpha stays as cleared, or the widget would composite as see-through.
    ::glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    X3Core::X3InitState();
    X3Core::X3LoadLight(glc::LIGHT0, X3Core::X3Light(0, 0, 1));
    X3Core::X3SetPerspective(*this, 60, 1, 1000000);
    GL().glClearColor(1, 1, 1, 1);
    GL().glClear(glc::COLOR_BUFFER_BIT | glc::DEPTH_BUFFER_BIT);
    GL().glPushMatrix();
    GL().glTranslatef(0, 0, -30);
    X3Core::X3ApplyRotation(X3Core::X3Quaternion());
    cell_->Draw3D(1, 1);
    GL().glPopMatrix();
  }

private:
  std::shared_ptr<CCellule> cell_;
};

template <class Shape> std::shared_ptr<CCellule> Calculated(const std::vector<double>& values)
{
  auto cell = std::make_shared<Shape>();
  for (std::size_t i = 0; i < values.size(); ++i)
    cell->SetValNum(values[i], static_cast<std::int64_t>(i));
  return cell;
}

QImage Render(std::shared_ptr<CCellule> cell, const QString& name)
{
  OneShapeSurface surface(std::move(cell));
  surface.resize(240, 160);
  surface.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&surface));
  QImage image = surface.grabFramebuffer().scaled(240, 160);
  const QByteArray dir = qgetenv("CUBENOR_TEST_OUTPUT");
  image.save(QDir(dir.isEmpty() ? QDir::tempPath() : QString::fromLocal8Bit(dir)).filePath(name));
  return image;
}

bool IsPaleYellow(const QColor& c)
{
  return c.red() > 240 && c.green() > 240 && c.blue() > 170 && c.blue() < 235;
}

bool IsDark(const QColor& c)
{
  return c.red() < 80 && c.green() < 80 && c.blue() < 80;
}

} // namespace

TEST(ShapeRender, BoxSeenFromTheFrontShowsItsLitFaceWithBlackEdges)
{
  const QImage image = Render(Calculated<CCelCube>({0, 0, 0, 0, 0, 0, 10, 7, 4}), "default_box.png");
  EXPECT_TRUE(IsPaleYellow(image.pixelColor(120, 80))) << image.pixelColor(120, 80).name().toStdString();
  EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white));
  // The front face spans y = +/-3.5 at 28 units: its top and bottom edges lie near rows
  // 63 and 97.
  int dark = 0;
  for (int y = 50; y < 110; ++y)
    dark += IsDark(image.pixelColor(120, y)) ? 1 : 0;
  EXPECT_GE(dark, 2) << "the outline should cross the middle column at the top and bottom edges";
}

TEST(ShapeRender, PlaneSeenFromBehindLeavesTheBackground)
{
  // Turned half a turn about Y, the rectangle's face looks away: culled, only its outline shows.
  const QImage behind = Render(Calculated<CCelPlanZ>({0, 0, 0, 0, 180, 0, 10, 5}), "plane_from_behind.png");
  EXPECT_EQ(behind.pixelColor(120, 80), QColor(Qt::white));
  const QImage front = Render(Calculated<CCelPlanZ>({0, 0, 0, 0, 0, 0, 10, 5}), "plane_from_front.png");
  EXPECT_TRUE(IsPaleYellow(front.pixelColor(120, 80))) << front.pixelColor(120, 80).name().toStdString();
}

// A negative size shows the shape of its positive size, pixel for pixel: faces from
// outside, lit, none turned inside out.
TEST(ShapeRender, NegativeSizesShowTheShapeOfTheirPositiveSize)
{
  struct Case
  {
    const char* name;
    std::shared_ptr<CCellule> positive;
    std::shared_ptr<CCellule> negative;
  };
  const Case cases[] = {
      {"box", Calculated<CCelCube>({0, 0, 0, 20, 30, 0, 10, 7, 4}),
       Calculated<CCelCube>({0, 0, 0, 20, 30, 0, -10, 7, 4})},
      {"plane", Calculated<CCelPlanZ>({0, 0, 0, 20, 30, 0, 10, 5}),
       Calculated<CCelPlanZ>({0, 0, 0, 20, 30, 0, -10, 5})},
      {"cylinder", Calculated<CCelCyl>({0, 0, 0, 20, 30, 0, 10, 5, 12}),
       Calculated<CCelCyl>({0, 0, 0, 20, 30, 0, -10, -5, 12})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage positive = Render(c.positive, QString("%1_positive.png").arg(c.name));
    const QImage negative = Render(c.negative, QString("%1_negative.png").arg(c.name));
    const QColor centre = negative.pixelColor(120, 80);
    EXPECT_TRUE(!IsDark(centre) && centre != QColor(Qt::white))
        << "a lit face: " << centre.name().toStdString();
    EXPECT_TRUE(negative == positive) << "the negative size draws another picture";
  }
}
