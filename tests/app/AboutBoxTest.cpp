#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <QLabel>
#include <QLineEdit>

#include "AboutBoxClicker.h"
#include "TestOutput.h"
#include "app/CApp.h"
#include "dialogs/ApplicationPicture.h"
#include "dialogs/caracteristics.h"
#include "doubles/ScriptedPlatform.h"
#include "sheetwindow/Fenetre1.h"

namespace {

std::vector<DialAbout*> AboutBoxesShown()
{
  std::vector<DialAbout*> boxes;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<DialAbout*>(window); box != nullptr && box->isVisible())
      boxes.push_back(box);
  }
  return boxes;
}

} // namespace

// At start the About box comes after the frame and before the first document, which opens
// only once the box has been pressed away.
TEST(AboutBox, AtStartTheFirstDocumentWaitsForTheBox)
{
  ScriptedPlatform platform;
  CApp app(platform.Services());
  AboutBoxClicker clicker;
  qsizetype documentsWhileShown = -1;
  clicker.whileShown = [&] {
    documentsWhileShown = app.DocumentArea()->subWindowList().size();
    EXPECT_TRUE(app.Frame()->isVisible());
    EXPECT_TRUE(app.Frame()->isMaximized());
    EXPECT_EQ(app.Frame()->windowTitle(), "Cubenor");
    EXPECT_NE(qobject_cast<DialAbout*>(QApplication::activeModalWidget()), nullptr) << "shown modally";
  };
  app.Start(std::nullopt);
  EXPECT_EQ(clicker.pressed, 1);
  EXPECT_EQ(documentsWhileShown, 0);
  EXPECT_EQ(app.DocumentArea()->subWindowList().size(), 1);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(AboutBoxesShown().empty());
  // Then the empty document, with the palette beside it and the focus in its entry field.
  auto* window = qobject_cast<Fenetre1*>(app.DocumentArea()->subWindowList()[0]->widget());
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->myFolderItem.has_value());
  EXPECT_NE(app.Context().palette->Existing(), nullptr);
  EXPECT_TRUE(QTest::qWaitFor([window] { return window->Saisie()->hasFocus(); }));
}

// A user without a mouse closes the box with a key: at start, where the first document then
// opens and takes the keyboard, and from the menu, over a document that had the keyboard.
TEST(AboutBox, AKeyClosesItAtStartAndFromTheMenu)
{
  for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    SCOPED_TRACE(QKeySequence(key).toString().toStdString());
    ScriptedPlatform platform;
    CApp app(platform.Services());
    AboutBoxClicker clicker;
    clicker.key = key;
    app.Start(std::nullopt);
    EXPECT_EQ(clicker.hadTheKeyboard, 1);
    EXPECT_EQ(clicker.closedByKey, 1);
    ASSERT_EQ(app.DocumentArea()->subWindowList().size(), 1);
    auto* window = qobject_cast<Fenetre1*>(app.DocumentArea()->subWindowList()[0]->widget());
    EXPECT_TRUE(QTest::qWaitFor([window] { return window->Saisie()->hasFocus(); }));

    app._AppleAproposdeNumerale_Action();
    ASSERT_TRUE(QTest::qWaitFor([&] { return clicker.pressed == 2; }));
    EXPECT_EQ(clicker.hadTheKeyboard, 2);
    EXPECT_EQ(clicker.closedByKey, 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(AboutBoxesShown().empty());
    EXPECT_TRUE(window->Saisie()->text().isEmpty()) << "the key stayed in the box";
  }
}

// The About command does not wait for its box, and every command shows a new one.
TEST(AboutBox, EveryAboutCommandShowsANewBoxWithoutWaiting)
{
  ScriptedPlatform platform;
  CApp app(platform.Services());
  EXPECT_FALSE(app._AppleAproposdeNumerale_Action());
  EXPECT_FALSE(app._AppleAproposdeNumerale_Action());
  const std::vector<DialAbout*> boxes = AboutBoxesShown();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NE(boxes[0], boxes[1]);
  // Each box is modal: the one on top takes the press.
  for (int i = 0; i < 2; ++i) {
    QPointer<DialAbout> top = qobject_cast<DialAbout*>(QApplication::activeModalWidget());
    ASSERT_FALSE(top.isNull());
    QTest::mousePress(top->windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(top.isNull());
  }
  EXPECT_TRUE(AboutBoxesShown().empty());
}

// The program's picture is among its resources, and the About box shows it.
TEST(AboutBox, ShowsTheApplicationPicture)
{
  const QImage picture = IconeApplication();
  ASSERT_FALSE(picture.isNull()) << "\"IconeApplication 128x128.png\" is a resource of the program";
  EXPECT_EQ(picture.size(), QSize(128, 128));
  EXPECT_TRUE(picture.hasAlphaChannel());
  EXPECT_NE(picture.pixelColor(64, 64).alpha(), 0) << "something is drawn";

  QPointer<DialAbout> box = new DialAbout;
  box->show();
  ASSERT_FALSE(box->Canvas1()->pixmap().isNull());
  EXPECT_EQ(box->Canvas1()->pixmap().toImage().convertToFormat(picture.format()), picture);
  SaveTestPicture(*box, "about-box-with-picture");
  box->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
