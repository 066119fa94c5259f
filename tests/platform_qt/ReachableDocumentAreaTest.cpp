#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>

#include "platform/qt/ReachableDocumentArea.h"
#include "platform/qt/SubWindowInFront.h"

namespace {

std::string Describe(const QRect& r)
{
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

// A frame shown large, whose document area then gets windows placed by the test.
class ReachableDocumentAreaTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    area = new ReachableDocumentArea(&frame);
    frame.setCentralWidget(area);
    frame.resize(1000, 800);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  }

  QMdiSubWindow* AddWindow(const QRect& geometry)
  {
    QMdiSubWindow* sub = area->addSubWindow(new QLineEdit);
    sub->setGeometry(geometry);
    sub->show();
    return sub;
  }

  void MakeFrameSmall()
  {
    frame.resize(700, 450);
    QCoreApplication::processEvents();
  }

  QRect Visible() const { return area->viewport()->rect(); }

  // Both bars at one end of their range: where the windows then stand.
  QRect ScrolledTo(QMdiSubWindow* sub, bool farEnd)
  {
    for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()})
      bar->setValue(farEnd ? bar->maximum() : bar->minimum());
    QCoreApplication::processEvents();
    return sub->geometry();
  }

  QMainWindow frame;
  ReachableDocumentArea* area = nullptr;
};

} // namespace

// Made small after its windows were placed, the frame's area gets the bars it needs, and
// their range reaches every edge of the window: its top-left corner in view at one end,
// its bottom-right corner at the other.
TEST_F(ReachableDocumentAreaTest, ScrollBarsReachAWindowBeyondASmallFrame)
{
  const struct
  {
    const char* what;
    QRect geometry;
    bool horizontal;
    bool vertical;
  } cases[] = {
      {"below the bottom", {20, 50, 430, 460}, false, true},
      {"beyond the right", {520, 20, 400, 200}, true, false},
      {"beyond the right and bottom", {500, 300, 450, 450}, true, true},
      {"above and left of the area", {-200, -120, 300, 200}, true, true},
      {"larger than the area", {0, 0, 900, 700}, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    frame.resize(1000, 800);
    QMdiSubWindow* sub = AddWindow(c.geometry);
    QCoreApplication::processEvents();
    if (c.geometry.left() >= 0) {
      EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << "no bar while the window is in view";
      EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << "no bar while the window is in view";
    }

    MakeFrameSmall();
    EXPECT_EQ(area->horizontalScrollBar()->isVisible(), c.horizontal);
    EXPECT_EQ(area->verticalScrollBar()->isVisible(), c.vertical);
    const QRect nearEnd = ScrolledTo(sub, false);
    EXPECT_GE(nearEnd.left(), 0) << Describe(nearEnd);
    EXPECT_GE(nearEnd.top(), 0) << Describe(nearEnd);
    const QRect farEnd = ScrolledTo(sub, true);
    EXPECT_LE(farEnd.right(), Visible().right()) << Describe(farEnd) << " in " << Describe(Visible());
    EXPECT_LE(farEnd.bottom(), Visible().bottom()) << Describe(farEnd) << " in " << Describe(Visible());
    delete sub;
  }
}

// A window brought to the front by a key or a command, or shown in front for a question
// about it, is scrolled into view: whole where it fits, else from its top-left corner.
TEST_F(ReachableDocumentAreaTest, AWindowBroughtToTheFrontScrollsIntoView)
{
  enum class How { Activated, NextWindowKey, ShownInFront };
  const struct
  {
    const char* what;
    QRect geometry;
    How how;
  } cases[] = {
      {"below and right, activated", {550, 420, 300, 200}, How::Activated},
      {"below and right, the next window's key", {550, 420, 300, 200}, How::NextWindowKey},
      {"above and left, activated", {-400, -300, 300, 200}, How::Activated},
      {"already in front, shown for a question", {550, 420, 300, 200}, How::ShownInFront},
      {"larger than the area, activated", {300, 300, 900, 700}, How::Activated},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QMdiSubWindow* first = AddWindow({10, 10, 200, 150});
    QMdiSubWindow* far = AddWindow(c.geometry);
    MakeFrameSmall();
    switch (c.how) {
    case How::Activated:
      area->setActiveSubWindow(first);
      area->setActiveSubWindow(far);
      break;
    case How::NextWindowKey:
      area->setActiveSubWindow(first);
      area->activateNextSubWindow();
      break;
    case How::ShownInFront: {
      // In front, then scrolled out of sight by the user.
      const int across = area->horizontalScrollBar()->value();
      const int down = area->verticalScrollBar()->value();
      area->setActiveSubWindow(far);
      area->horizontalScrollBar()->setValue(across);
      area->verticalScrollBar()->setValue(down);
      ASSERT_EQ(far->geometry(), c.geometry);
      ShowSubWindowInFront(*far);
      break;
    }
    }
    ASSERT_EQ(area->activeSubWindow(), far);
    const QRect now = far->geometry();
    if (c.geometry.width() < Visible().width() && c.geometry.height() < Visible().height()) {
      EXPECT_TRUE(Visible().contains(now)) << Describe(now) << " in " << Describe(Visible());
    } else {
      EXPECT_EQ(now.topLeft(), Visible().topLeft()) << Describe(now);
    }
    delete far;
    delete first;
    frame.resize(1000, 800);
    QCoreApplication::processEvents();
  }
}

// A click on the part of a window that shows brings it to the front where it stands: the
// area does not scroll under the pressed button.
TEST_F(ReachableDocumentAreaTest, AWindowClickedDoesNotScroll)
{
  QMdiSubWindow* first = AddWindow({10, 10, 200, 150});
  QMdiSubWindow* partly = AddWindow({300, 250, 300, 400});
  MakeFrameSmall();
  area->setActiveSubWindow(first);
  const QRect before = partly->geometry();
  ASSERT_FALSE(Visible().contains(before)) << "the test needs a window partly out of view";

  QTest::mousePress(partly->widget(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(area->activeSubWindow(), partly);
  EXPECT_EQ(partly->geometry(), before);
  QTest::mouseRelease(partly->widget(), Qt::LeftButton, {}, QPoint(5, 5));
}
