#include <gtest/gtest.h>

#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include "platform/qt/SubWindowFrame.h"
#include "platform/qt/VisibleFrame.h"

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
  for (const auto& c : cases) EXPECT_EQ(VisibleFrame::PulledInside(c.frame, visible), c.expected) << c.what;
  EXPECT_EQ(VisibleFrame::PulledInside({5000, 5000, 10, 10}, QRect()), QRect(5000, 5000, 10, 10)) << "no area known";
}

// A sub-window whose saved frame lies beyond the shown frame's area opens inside it, with
// its content at the saved size; a frame inside the area is kept as it is.
TEST(VisibleFrame, SubWindowsOpenInsideTheShownFrame)
{
  QMainWindow frame;
  auto* area = new QMdiArea(&frame);
  frame.setCentralWidget(area);
  frame.resize(900, 700);
  frame.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));

  for (const SubWindowFrame saved : {SubWindowFrame{4000, 3000, 200, 300}, SubWindowFrame{-500, -500, 200, 300},
                                     SubWindowFrame{30, 40, 200, 300}}) {
    auto* content = new QLabel("x");
    QMdiSubWindow* sub = area->addSubWindow(content);
    saved.ApplyTo(*sub, *content);
    sub->show();
    const QRect visible = area->viewport()->rect();
    EXPECT_TRUE(visible.contains(sub->geometry())) << saved.left << "," << saved.top;
    EXPECT_EQ(content->size(), QSize(300, 200));
    if (saved.left == 30) {
      EXPECT_EQ(sub->pos(), QPoint(30, 40));
    }
    delete sub;
  }
}
