#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "AppTestSupport.h"
#include "platform/qt/WindowFrame.h"
#include "prefs/PrefsFile.h"
#include "view3d/qt/WindGraph3D.h"

namespace {

QByteArray Lines(std::initializer_list<const char*> lines)
{
  QByteArray text;
  for (const char* line : lines)
    text += QByteArray(line) + '\n';
  return text;
}

std::string Describe(const QRect& r)
{
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

// Within reach: the whole frame, title bar included, inside the area, and the content at
// least the window's minimum.
void ExpectWithinReach(const QRect& frame, const QRect& area, const QWidget& content, const char* what)
{
  EXPECT_TRUE(area.contains(frame)) << what << " at " << Describe(frame) << " outside " << Describe(area);
  EXPECT_GE(content.width(), content.minimumWidth()) << what;
  EXPECT_GE(content.height(), content.minimumHeight()) << what;
}

void Append(PrefsFile::WindowFrames& values, std::size_t first, const WindowFrame& frame)
{
  values[first] = frame.left;
  values[first + 1] = frame.top;
  values[first + 2] = frame.height;
  values[first + 3] = frame.width;
}

} // namespace

// A preferences file that the screen cannot hold, written by hand or on another screen:
// every window opens within reach, and quitting writes back the frames the windows had, so
// the next start is sound.
TEST(HostileFrames, EveryWindowOpensWithinReachAndQuitKeepsWhatItHad)
{
  const struct
  {
    const char* what;
    QByteArray text;
  } cases[] = {
      {"a palette taller than any screen",
       Lines({"-200", "20", "50", "418", "418", "80", "50", "380", "459", "440", "50", "32000", "300"})},
      {"a negative height with a large top",
       Lines({"-200", "20", "5000", "-300", "418", "80", "50", "380", "459", "440", "50", "418", "300"})},
      {"huge", Lines({"-200", "99999999", "99999999", "99999999", "99999999", "9e17", "9e17", "9e17", "9e17",
                      "2147483647", "2147483647", "2147483647", "2147483647"})},
      {"negative", Lines({"-200", "-5000", "-5000", "-5000", "-5000", "-1", "-1", "-1", "-1", "-2147483648",
                          "-2147483648", "-2147483648", "-2147483648"})},
      {"not finite or beyond 64 bits", Lines({"-200", "inf", "nan", "1e19", "1e308", "-inf", "-1e19",
                                              "-1e308", "1e400", "infinity", "NaN", "1e30", "-1e30"})},
      {"mixed", Lines({"-200", "-1e308", "3000", "1e18", "-7", "100000", "-100000", "0.5", "99999", "inf",
                       "-300", "-9e18", "1e9"})},
  };
  for (const auto& c : cases) {
    QTemporaryDir folder;
    {
      QFile file(folder.path() + "/Cubenor prefs");
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.text);
    }
    PrefsFile::WindowFrames had{};
    {
      AppFixture test(folder.path().toStdString());
      test.app.ReadPrefs();
      test.app.Event_NewDocument();
      Fenetre1* window = test.Front();
      ASSERT_NE(window, nullptr) << c.what;
      test.app.Dispatch(Command::OptionsGraphique);
      const QList<WindGraph3D*> views = test.app.DocumentArea()->findChildren<WindGraph3D*>();
      ASSERT_EQ(views.size(), 1) << c.what;
      caracteristics* palette = test.app.Context().palette->Existing();
      ASSERT_NE(palette, nullptr) << c.what;
      ASSERT_TRUE(QTest::qWaitForWindowExposed(palette)) << c.what;
      QCoreApplication::processEvents();

      const QRect area = test.app.DocumentArea()->viewport()->rect();
      ExpectWithinReach(window->SubWindow()->geometry(), area, *window, "sheet window");
      ExpectWithinReach(views[0]->SubWindow()->geometry(), area, *views[0], "3-D view");
      ExpectWithinReach(palette->frameGeometry(), palette->screen()->availableGeometry(), *palette,
                        "palette");
      Append(had, 0, WindowFrame::Of(*window));
      Append(had, 4, WindowFrame::Of(*views[0]));
      Append(had, 8, WindowFrame::Of(*palette));

      window->Tableau().Modif = false;
      ASSERT_TRUE(test.app.Quit()) << c.what;
    }
    QFile written(folder.path() + "/Cubenor prefs");
    ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << c.what;
    EXPECT_EQ(written.readAll().toStdString(), PrefsFile::Write(had)) << c.what;
  }
  PrefsFile::SetCurrent(PrefsFile::Defaults());
}
