// One program per user and display: a later start, as a desktop makes one on a double click
// (Exec=cubenor %f), hands its document over to the program running there and ends; the
// document comes to the front in the running frame, an open one with its changes. A program
// killed leaves nothing in the way of the next start.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <fstream>

#include "Polling.h"
#include "ProgramRun.h"
#include "ScreenRegions.h"
#include "StartedProgram.h"
#include "TestOutput.h"
#include "XDriver.h"
#include "XSession.h"
#include "doubles/RecordingMessageSink.h"
#include "platform/MessageSink.h"
#include "shapes/EveryClassCellMaker.h"
#include "sheet/CCellule.h"
#include "sheet/CTableau.h"

namespace {

// A caret that blinks in the entry field, no more.
constexpr int kFewPixels = 100;

void MakeDocument(const QString& path)
{
  CTableau sheet;
  sheet.InitTableau(30, 10, 20, 80);
  std::ofstream out(QFile::encodeName(path).toStdString(), std::ios::binary);
  ASSERT_TRUE(sheet.SaveTableau(out));
}

std::string TextOfA1(const QString& path)
{
  RecordingMessageSink messages;
  ScopedMessageSink recordMessages(messages);
  std::ifstream in(QFile::encodeName(path).toStdString(), std::ios::binary);
  CTableau sheet;
  if (!in || !sheet.ReadTableau(in, EveryClassCellMaker())) return "(unreadable)";
  const std::shared_ptr<CCellule>& cell = sheet.Data.At(1, 1);
  return cell ? cell->GetText(0) : "(empty)";
}

QImage Screen(const XDriver& x, const QString& pictureName)
{
  QThread::msleep(700);
  const QImage screen = x.ScreenAsReadersSeeIt();
  SaveTestPicture(screen, "e2e-handover-" + pictureName);
  return screen;
}

// A later start with arguments, from the same user's session: whether it ended with status 0
// within a few seconds, having shown nothing.
::testing::AssertionResult HandsOver(const QString& home, const QStringList& arguments, const XDriver& x)
{
  ProgramRun start(TestSession().Display(), home);
  start.Start(arguments);
  if (!start.WaitForExit(10000)) return ::testing::AssertionFailure() << "the start runs on";
  if (start.Crashed() || start.ExitCode() != 0)
    return ::testing::AssertionFailure()
           << "status " << start.ExitCode() << start.ErrorOutput().toStdString();
  if (x.FindWindow("^A propos$")) return ::testing::AssertionFailure() << "it showed an About box";
  return ::testing::AssertionSuccess();
}

} // namespace

TEST(EndToEnd, ALaterStartHandsItsDocumentToTheRunningProgram)
{
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const QString plan = home.filePath("plan.cbn");
  const QString autre = home.filePath("autre.cbn");
  MakeDocument(plan);
  MakeDocument(autre);
  XDriver x(TestSession().Display());

  ProgramRun running(TestSession().Display(), home.path());
  const QString frame = StartAndClickAboutAway(running, x, {plan});
  ASSERT_FALSE(frame.isEmpty()) << running.ErrorOutput().toStdString();
  x.Activate(frame);
  x.Type("5");
  x.Key("Return");
  const QImage changed = Screen(x, "1-changed");
  // The user goes to another program (a file manager) and leaves the frame minimised.
  x.Chain({"windowminimize", "--sync", frame});
  ASSERT_TRUE(WaitFor([&] { return FrameWindow(x).isEmpty(); })) << "the frame did not go";
  Screen(x, "2-minimised");

  // The same document again, by a relative path: the changed window comes forward.
  ASSERT_TRUE(HandsOver(home.path(), {"plan.cbn"}, x));
  ASSERT_TRUE(WaitFor([&] { return FrameWindow(x) == frame; })) << "the frame did not come back";
  const QImage again = Screen(x, "3-changed-window-in-front");
  EXPECT_EQ(x.ActiveWindowTitle(), "Cubenor");
  EXPECT_LT(ScreenRegions::DifferentPixels(changed, again, changed.rect()), kFewPixels)
      << "the screen is not as the user left it";

  // Another document opens in the running frame, ready to type in.
  ASSERT_TRUE(HandsOver(home.path(), {autre}, x));
  const QImage opened = Screen(x, "4-another-document");
  EXPECT_GT(ScreenRegions::DifferentPixels(again, opened, again.rect()), 1000) << "nothing opened";
  x.Type("7");
  x.Key("Return");
  x.Key("ctrl+s");
  EXPECT_TRUE(WaitFor([&] { return TextOfA1(autre) == "7"; })) << "autre.cbn is not the window in front";
  EXPECT_EQ(TextOfA1(plan), "(empty)") << "plan.cbn was saved along";
  EXPECT_TRUE(running.Running());
  EXPECT_EQ(FrameWindow(x), frame);
  const QStringList frames = x.WindowIds("^Cubenor$");
  EXPECT_EQ(std::count_if(frames.begin(), frames.end(),
                          [&](const QString& id) { return x.WindowFrame(id).width() > 600; }),
            1)
      << "another program's frame shows";

  // Killed, it answers no more: the next start runs on its own, at once.
  running.Kill();
  ProgramRun alone(TestSession().Display(), home.path());
  ASSERT_FALSE(StartAndClickAboutAway(alone, x, {plan}).isEmpty()) << alone.ErrorOutput().toStdString();
  EXPECT_TRUE(alone.Running());
  Screen(x, "5-alone-after-kill");
  x.Key("ctrl+q");
  ASSERT_TRUE(alone.WaitForExit(30000));
  EXPECT_EQ(alone.ExitCode(), 0) << alone.ErrorOutput().toStdString();
}
