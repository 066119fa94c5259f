#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTest>

#include "platform/qt/VisibleFrame.h"
#include "platform/qt/WindowFrame.h"

TEST(VisibleFrame, PulledInsideWithoutResizing)
{
  const QRect visible(0, 0, 1000, 700);
  const struct
  {
    const char* what;
    QRect frame;
    QRect expected;
  } cases[] = {
      {"inside stays", {20, 50, 418, 418}, {20, 50, 418, 418}},
      {"beyond the right and bottom", {5000, 3000, 400, 300}, {600, 400, 400, 300}},
      {"left of and above", {-300, -40, 400, 300}, {0, 0, 400, 300}},
      {"wider and taller than the area", {200, 100, 1500, 900}, {0, 0, 1500, 900}},
      {"half over the edge", {800, 10, 400, 300}, {600, 10, 400, 300}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(VisibleFrame::PulledInside(c.frame, visible), c.expected) << c.what;
  EXPECT_EQ(VisibleFrame::PulledInside({5000, 5000, 10, 10}, QRect()), QRect(5000, 5000, 10, 10))
      << "no area known";
}

// The size is limited first, then the place: a frame taller than the area no longer pulls
// its title bar above it, and a negative size cannot push the frame below the area.
TEST(VisibleFrame, FittedInsideLimitsTheSizeBeforeThePlace)
{
  const QRect area(0, 30, 1000, 700);
  const QSize minimum(100, 80);
  const QSize maximum(32000, 32000);
  const struct
  {
    const char* what;
    QRect frame;
    QRect expected;
  } cases[] = {
      {"inside stays", {20, 50, 418, 418}, {20, 50, 418, 418}},
      {"taller than the area", {440, 50, 300, 32000}, {440, 30, 300, 700}},
      {"wider and taller, far away", {9000, -9000, 50000, 50000}, {0, 30, 1000, 700}},
      {"negative height, large top", {20, 5000, 418, -300}, {20, 650, 418, 80}},
      {"negative everything", {-5, -5, -5, -5}, {0, 30, 100, 80}},
      {"below the minimum", {200, 200, 10, 10}, {200, 200, 100, 80}},
      {"beyond the maximum", {0, 30, 40000, 300}, {0, 30, 1000, 300}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(VisibleFrame::FittedInside(c.frame, minimum, maximum, area), c.expected) << c.what;

  EXPECT_EQ(VisibleFrame::FittedInside({5, 5, 10, 10}, QSize(300, 200), maximum, QRect(0, 0, 250, 150)),
            QRect(0, 0, 300, 200))
      << "the minimum wins over a smaller area, at its top-left corner";
  EXPECT_EQ(VisibleFrame::FittedInside({5000, 5000, 40000, -3}, minimum, QSize(2000, 2000), QRect()),
            QRect(5000, 5000, 2000, 80))
      << "no area known: only the size's bounds";
}

namespace {

// A document frame shown at a known size, as the program's own.
class ShownDocumentFrame : public ::testing::Test
{
protected:
  void SetUp() override
  {
    area = new QMdiArea(&frame);
    frame.setCentralWidget(area);
    frame.resize(900, 700);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  }

  QMainWindow frame;
  QMdiArea* area = nullptr;
};

} // namespace

// A window in the frame's area ends with its whole frame inside the area, its content at
// the saved size when that fits and at least its minimum, and reports back the frame it has.
TEST_F(ShownDocumentFrame, SubWindowsOpenWithinReach)
{
  const struct
  {
    const char* what;
    WindowFrame saved;
  } cases[] = {
      {"inside", {30, 40, 200, 300}},
      {"beyond the right and bottom", {4000, 3000, 200, 300}},
      {"above and left of the area", {-500, -500, 200, 300}},
      {"larger than the area", {20, 50, 32000, 32000}},
      {"negative height with a large top", {20, 5000, -300, 418}},
      {"the largest values", {INT64_MAX, INT64_MIN, INT64_MAX, INT64_MIN}},
  };
  for (const auto& c : cases) {
    auto* content = new QLabel("x");
    content->setMinimumSize(150, 120);
    QMdiSubWindow* sub = area->addSubWindow(content);
    c.saved.ApplyTo(*content);
    sub->show();
    QCoreApplication::processEvents();
    const QRect visible = area->viewport()->rect();
    EXPECT_TRUE(visible.contains(sub->geometry()))
        << c.what << ": " << sub->geometry().x() << "," << sub->geometry().y() << " " << sub->width() << "x"
        << sub->height();
    EXPECT_GE(content->width(), 150) << c.what;
    EXPECT_GE(content->height(), 120) << c.what;
    const WindowFrame now = WindowFrame::Of(*content);
    EXPECT_EQ(QRect(now.left, now.top, now.width, now.height), QRect(sub->pos(), content->size())) << c.what;
    if (c.saved.left == 30) {
      EXPECT_EQ(QRect(sub->pos(), content->size()), QRect(30, 40, 300, 200)) << "a frame within reach stays";
    }
    delete sub;
  }
}

// A top-level window is kept on the screen's available area the same way.
TEST(WindowFrame, TopLevelWindowsOpenOnTheScreen)
{
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  for (const WindowFrame saved : {WindowFrame{440, 50, 32000, 300}, WindowFrame{-9000, 9000, 100, 100},
                                  WindowFrame{20, 5000, -300, 418}, WindowFrame{60, 70, 150, 200}}) {
    QWidget window(nullptr, Qt::Tool);
    window.setMinimumSize(64, 64);
    saved.ApplyTo(window);
    EXPECT_TRUE(screen.contains(window.geometry())) << saved.left << "," << saved.top;
    EXPECT_GE(window.height(), 64);
    const WindowFrame now = WindowFrame::Of(window);
    WindowFrame{now.left, now.top, now.height, now.width}.ApplyTo(window);
    EXPECT_EQ(QRect(window.pos(), window.size()), QRect(now.left, now.top, now.width, now.height))
        << "no drift";
  }
  QWidget inside(nullptr, Qt::Tool);
  WindowFrame{60, 70, 150, 200}.ApplyTo(inside);
  EXPECT_EQ(QRect(inside.pos(), inside.size()), QRect(60, 70, 200, 150));
}

// Placed before the platform frames it, a window without an owner can only guess its frame;
// once shown it is fitted again with the frame it really got.
TEST(WindowFrame, TopLevelWindowsFitAgainOnceFramed)
{
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget window(nullptr, Qt::Tool);
  WindowFrame{100, 0, 32000, 32000}.ApplyTo(window);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_FALSE(window.windowHandle()->frameMargins().isNull()) << "the platform frames its windows";
  EXPECT_TRUE(QTest::qWaitFor([&] { return screen.contains(window.frameGeometry()); }))
      << window.frameGeometry().x() << "," << window.frameGeometry().y() << " "
      << window.frameGeometry().width() << "x" << window.frameGeometry().height() << " on " << screen.width()
      << "x" << screen.height();
}
