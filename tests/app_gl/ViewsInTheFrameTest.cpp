#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

#include <QGuiApplication>
#include <QScreen>

#include "AppTestSupport.h"
#include "TestOutput.h"
#include "prefs/PrefsFile.h"
#include "view3d/qt/WindGraph3D.h"

namespace {

QList<WindGraph3D*> Views(const AppFixture& test)
{
  return test.app.DocumentArea()->findChildren<WindGraph3D*>();
}

// Closes a sheet window as the user does, its changes given up.
void CloseWithoutSaving(Fenetre1* window)
{
  window->Tableau().Modif = false;
  window->SubWindow()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Graphics opens its view in the document frame, in front; the close item is the one item
// it enables, its key closes the view alone, and the view stays when its sheet's window
// closes.
TEST(ViewsInTheFrame, LiveInTheFrameAndOutliveTheirSheetWindow)
{
  PrefsFile::SetCurrent(PrefsFile::Defaults());
  AppFixture test;
  test.app.Event_NewDocument();
  Fenetre1* window = test.Front();
  ASSERT_NE(window, nullptr);
  window->MenuCommands().Run(Command::CellulesNouveauCube);
  test.app.Dispatch(Command::OptionsGraphique);
  ASSERT_EQ(Views(test).size(), 1);
  QPointer<WindGraph3D> view = Views(test)[0];
  ASSERT_NE(view->SubWindow(), nullptr);
  EXPECT_EQ(view->SubWindow()->mdiArea(), test.app.DocumentArea());
  EXPECT_EQ(test.app.DocumentArea()->activeSubWindow(), view->SubWindow());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
  QTest::qWait(200);
  SaveTestPicture(QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1000, 800).toImage(),
                  "shell-view-in-frame");

  test.app.RefreshMenus();
  EXPECT_EQ(test.Enabled(),
            (std::set<Command>{Command::FichierNouveau, Command::FichierOuvrir,
                               Command::AppleAproposdeNumerale, Command::FileQuit, Command::FichierFermer}));

  CloseWithoutSaving(window);
  ASSERT_FALSE(view.isNull()) << "the view stays when its sheet's window closes";
  EXPECT_TRUE(view->isVisible());

  test.app.DocumentArea()->setActiveSubWindow(view->SubWindow());
  QTest::keyClick(test.app.Frame(), Qt::Key_W, Qt::ControlModifier);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(view.isNull()) << "Ctrl+W closed the view";
  EXPECT_TRUE(test.app.DocumentArea()->subWindowList().isEmpty());
}

// Every kind of window opens where the last one of its kind closed: a window opened and
// closed ten times stands where it stood the first time.
TEST(ViewsInTheFrame, FramesDoNotDriftOverTenOpenings)
{
  PrefsFile::SetCurrent(PrefsFile::Defaults());
  AppFixture test;
  QList<QRect> sheetFrames, viewFrames, paletteFrames;
  for (int round = 0; round < 10; ++round) {
    test.app.Event_NewDocument();
    Fenetre1* window = test.Front();
    ASSERT_NE(window, nullptr);
    sheetFrames.append(window->SubWindow()->geometry());
    test.app.Dispatch(Command::OptionsGraphique);
    ASSERT_EQ(Views(test).size(), 1);
    WindGraph3D* view = Views(test)[0];
    viewFrames.append(view->SubWindow()->geometry());
    caracteristics* palette = test.app.Context().palette->Existing();
    ASSERT_NE(palette, nullptr);
    paletteFrames.append(palette->geometry());

    view->SubWindow()->close();
    palette->close();
    CloseWithoutSaving(window);
  }
  for (const QList<QRect>* frames : {&sheetFrames, &viewFrames, &paletteFrames}) {
    for (const QRect& frame : *frames)
      EXPECT_EQ(frame, frames->front());
  }
  EXPECT_EQ(PrefsFile::Current(), PrefsFile::Defaults()) << "each stored back the frame it opened at";
}
