#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ProgramRun.h"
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
