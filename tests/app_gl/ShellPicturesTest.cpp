#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTest>

#include "AppTestSupport.h"
#include "TestOutput.h"
#include "prefs/PrefsFile.h"

namespace {

// What the X server shows of the frame now, menus open over it included.
QImage ShownFrame(const QMainWindow& frame)
{
  const QRect area = frame.frameGeometry();
  return QGuiApplication::primaryScreen()
      ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
      .toImage();
}

QMenu* OpenMenu(Menu& bar, int index)
{
  QAction* title = bar.actions().at(index);
  QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(title).center());
  QMenu* menu = title->menu();
  EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
  QTest::qWait(300);
  return menu;
}

} // namespace

// The frame with its menu bar and a new document, then each menu opened (the plane
// submenu too), as pictures for a person to look at.
TEST(ShellPictures, TheFrameAndEachMenu)
{
  PrefsFile::SetCurrent(PrefsFile::Defaults());
  AppFixture test;
  test.app.Frame()->setGeometry(0, 0, 1000, 700);
  test.app.Event_NewDocument();
  Fenetre1* window = test.Front();
  ASSERT_NE(window, nullptr);
  window->Saisie()->setText("=2*3");
  QTest::qWait(200);
  SaveTestPicture(ShownFrame(*test.app.Frame()), "shell-frame");

  const char* const names[] = {"fichier", "edition", "cellules", "cubenor"};
  for (int index = 0; index < 4; ++index) {
    // Text selected in the entry field: the Edit menu serves it.
    window->Saisie()->setFocus();
    window->Saisie()->selectAll();
    QMenu* menu = OpenMenu(*test.app.MenuBar(), index);
    ASSERT_NE(menu, nullptr);
    if (index == 2) {
      menu->setActiveAction(test.app.MenuBar()->Item(Command::CellulesNouveauPlan));
      QTest::keyClick(menu, Qt::Key_Right);
      QMenu* planes = test.app.MenuBar()->Item(Command::CellulesNouveauPlan)->menu();
      EXPECT_TRUE(QTest::qWaitFor([planes] { return planes->isVisible(); }));
      QTest::qWait(100);
    }
    SaveTestPicture(ShownFrame(*test.app.Frame()), QString("shell-menu-%1").arg(names[index]));
    // What the pictures show: the sheet window's items enabled, save not (no change yet).
    if (index == 0) {
      EXPECT_TRUE(test.app.MenuBar()->Item(Command::FichierFermer)->isEnabled());
      EXPECT_FALSE(test.app.MenuBar()->Item(Command::FichierEnregistrer)->isEnabled());
    }
    if (index == 1) {
      EXPECT_TRUE(test.app.MenuBar()->Item(Command::EditCopy)->isEnabled());
      EXPECT_TRUE(test.app.MenuBar()->Item(Command::EditCut)->isEnabled());
    }
    // Closed as a click elsewhere closes it, which leaves the focus where it was.
    menu->hide();
    QTest::qWait(50);
  }
}
