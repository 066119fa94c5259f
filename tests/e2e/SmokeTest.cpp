#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QThread>

#include "ProgramRun.h"
#include "ScreenRegions.h"
#include "TestOutput.h"
#include "XDriver.h"
#include "XSession.h"

// The program starts on a desktop, shows its frame, and quits on Ctrl+Q with status 0.
TEST(EndToEnd, StartsAndQuits)
{
  QTemporaryDir home;
  XDriver x(TestSession().Display());
  ProgramRun program(TestSession().Display(), home.path());
  program.Start();
  ASSERT_TRUE(x.WaitForWindow("^Cubenor$", 30000)) << program.ErrorOutput().toStdString();
  if (std::optional<QRect> about = x.WaitForWindow("^A propos$", 3000)) x.Click(about->center());
  SaveTestPicture(x.Screen(), "e2e-smoke-started");
  x.Key("ctrl+q");
  ASSERT_TRUE(program.WaitForExit(30000));
  EXPECT_FALSE(program.Crashed());
  EXPECT_EQ(program.ExitCode(), 0) << program.ErrorOutput().toStdString();
}

// Quitting closes the windows in the order they were opened: the maximised sheet goes first,
// the 3-D view behind it comes forward maximised, with a new OpenGL surface, and closes in
// turn a moment before the program ends. Nothing of the view's surfaces is left behind.
TEST(EndToEnd, QuitsCleanlyWhenAViewComesForwardAsTheWindowsClose)
{
  QTemporaryDir home;
  XDriver x(TestSession().Display());
  ProgramRun program(TestSession().Display(), home.path());
  program.Start();
  ASSERT_TRUE(x.WaitForWindow("^Cubenor$", 30000)) << program.ErrorOutput().toStdString();
  if (std::optional<QRect> about = x.WaitForWindow("^A propos$", 20000)) x.Click(about->center());
  QThread::msleep(500);

  // The view opens over the sheet, a little to the right: what changed runs from the sheet's
  // title bar, now inactive, to the view's far corner.
  const QImage beforeView = x.Screen();
  x.Key("ctrl+g");
  QThread::msleep(1500);
  const QRect changed = ScreenRegions::Changed(beforeView, x.Screen());
  ASSERT_GT(changed.width(), 300) << "no 3-D view showed";
  // The sheet's row numbers, left of the view, bring the sheet forward; a double click on
  // its title bar maximises it over the view.
  x.Click(QPoint(changed.left() + 20, changed.center().y()));
  const QImage beforeMaximised = x.Screen();
  x.DoubleClick(QPoint(changed.left() + 120, changed.top() + 8));
  QThread::msleep(500);
  ASSERT_GT(ScreenRegions::Changed(beforeMaximised, x.Screen()).width(), 1000)
      << "the sheet is not maximised";
  SaveTestPicture(x.Screen(), "e2e-smoke-sheet-over-view");

  x.Key("ctrl+q");
  ASSERT_TRUE(program.WaitForExit(30000));
  EXPECT_FALSE(program.Crashed());
  const QString errors = program.ErrorOutput();
  EXPECT_EQ(program.ExitCode(), 0) << errors.toStdString();
  EXPECT_FALSE(errors.contains("LeakSanitizer")) << errors.toStdString();
}
