// Every window of the program shows painted on the screen as screen readers and recorders
// read it, following each window's colormap (xwd -root): the question asked before Save As
// replaces a document, and, on an X server without OpenGL, the palette and a 3-D view. A
// window that never reached the screen shows black there, although its own contents are
// painted.
#include <gtest/gtest.h>

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include "Polling.h"
#include "ProgramRun.h"
#include "ScreenRegions.h"
#include "StartedProgram.h"
#include "TestOutput.h"
#include "XDriver.h"
#include "XSession.h"

namespace {

// A painted window has some dark text and lines, never mostly black.
constexpr double kMostlyDark = 0.5;

QImage ScreenAsRead(const XDriver& x, const QString& pictureName)
{
  QThread::msleep(500);
  const QImage screen = x.ScreenAsReadersSeeIt();
  if (!screen.isNull()) SaveTestPicture(screen, pictureName);
  return screen;
}

class PaintedWindows : public testing::Test
{
protected:
  void SetUp() override
  {
    if (QStandardPaths::findExecutable("xwd").isEmpty())
      GTEST_FAIL() << "xwd is not installed (scripts/test.sh installs it)";
    ASSERT_TRUE(home_.isValid());
  }

  QTemporaryDir home_;
};

} // namespace

// The question has the dialog's title; it is the smaller of the two windows.
TEST_F(PaintedWindows, TheQuestionBeforeReplacingADocumentShowsPainted)
{
  QFile existing(home_.filePath("x.cbn"));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.close();
  const XDriver x(TestSession().Display());
  ProgramRun program(TestSession().Display(), home_.path());
  const QString frame = StartAndClickAboutAway(program, x);
  ASSERT_FALSE(frame.isEmpty()) << program.ErrorOutput().toStdString();
  x.Activate(frame);
  x.Type("5");
  x.Key("Return");
  x.Key("ctrl+s");
  ASSERT_TRUE(x.WaitForWindow("^Sauvegarder Sous"));
  x.Key("ctrl+a");
  x.Type(home_.filePath("x"));
  x.Key("Return");
  ASSERT_TRUE(WaitFor([&] { return x.WindowIds("^Sauvegarder Sous").size() == 2; })) << "no question";
  QRect question;
  for (const QString& id : x.WindowIds("^Sauvegarder Sous")) {
    const QRect window = x.WindowFrame(id);
    if (question.isEmpty() || window.width() < question.width()) question = window;
  }

  const QImage screen = ScreenAsRead(x, "e2e-painted-replace-question");
  ASSERT_FALSE(screen.isNull()) << "xwd could not read the screen";
  EXPECT_LT(ScreenRegions::DarkShare(screen, question), kMostlyDark) << "the question is black on the screen";
  // "Non" keeps the document.
  x.Key("Return");
  EXPECT_TRUE(WaitFor([&] { return x.WindowIds("^Sauvegarder Sous").size() == 1; }));
  EXPECT_EQ(QFile(home_.filePath("x.cbn")).size(), 0);
}

// Without GLX the toolkit draws OpenGL through EGL: the 3-D view still draws, and the
// windows beside it still show.
TEST_F(PaintedWindows, WithoutOpenGLOnTheServerThePaletteAndAViewShowPainted)
{
  XSession withoutOpenGL;
  QString whyNot;
  ASSERT_TRUE(withoutOpenGL.Start(whyNot, {"-extension", "GLX"})) << whyNot.toStdString();
  const XDriver x(withoutOpenGL.Display());
  ProgramRun program(withoutOpenGL.Display(), home_.path());
  const QString frame = StartAndClickAboutAway(program, x);
  ASSERT_FALSE(frame.isEmpty()) << program.ErrorOutput().toStdString();
  const std::optional<QRect> palette = x.WaitForWindow("^Caracteristiques$");
  ASSERT_TRUE(palette);
  x.Activate(frame);
  const QImage before = ScreenAsRead(x, "e2e-painted-without-opengl-started");
  ASSERT_FALSE(before.isNull()) << "xwd could not read the screen";
  x.Key("ctrl+g");
  QThread::msleep(1500);
  const QImage screen = ScreenAsRead(x, "e2e-painted-without-opengl-view");
  ASSERT_FALSE(screen.isNull()) << "xwd could not read the screen";
  const QRect view = ScreenRegions::Changed(before, screen);

  EXPECT_LT(ScreenRegions::DarkShare(before, *palette), kMostlyDark) << "the palette is black on the screen";
  EXPECT_GT(view.width(), 100) << "no 3-D view showed";
  EXPECT_GT(view.height(), 100) << "no 3-D view showed";
  EXPECT_LT(ScreenRegions::DarkShare(screen, view), kMostlyDark) << "the 3-D view is black on the screen";
  EXPECT_TRUE(program.Running()) << program.ErrorOutput().toStdString();
}
