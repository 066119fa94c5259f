#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>

#include "AppTestSupport.h"
#include "prefs/PrefsFile.h"

// The frame made small after a document opened at its saved place: the document window
// reaches beyond the frame, and the frame's area scrolls to every part of it. Scrolled so
// that its title bar is out of sight, the window comes back into view for the question
// asked about it at quit.
TEST(SmallFrame, TheDocumentWindowStaysReachable)
{
  PrefsFile::SetCurrent(PrefsFile::Defaults());
  AppFixture test;
  QMdiArea* area = test.app.DocumentArea();
  test.app.Event_NewDocument();
  Fenetre1* window = test.Front();
  ASSERT_NE(window, nullptr);
  QMdiSubWindow* sub = window->SubWindow();
  EXPECT_FALSE(area->verticalScrollBar()->isVisible());

  test.app.Frame()->resize(700, 450);
  QCoreApplication::processEvents();
  const QRect view = area->viewport()->rect();
  ASSERT_GT(sub->geometry().bottom(), view.bottom()) << "the window reaches beyond the small frame";
  QScrollBar* bar = area->verticalScrollBar();
  EXPECT_TRUE(bar->isVisible());
  bar->setValue(bar->maximum());
  EXPECT_LE(sub->geometry().bottom(), view.bottom()) << "its bottom edge in reach";
  ASSERT_LT(sub->geometry().top(), 0) << "its title bar out of sight";

  window->Tableau().Modif = true;
  QPoint askedAt(-1, -1);
  test.platform.saveQuestion.whenAsked = [&askedAt, sub] { askedAt = sub->geometry().topLeft(); };
  test.platform.saveQuestion.answers = {SaveChangesAnswer::Cancel};
  EXPECT_FALSE(test.app.Quit());
  EXPECT_EQ(askedAt, QPoint(sub->x(), view.top())) << "taller than the view: shown from its title bar";
}
