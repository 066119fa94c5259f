// Documents that later starts hand over to the running program (CApp::Event_HandOver).
#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <fstream>

#include "AboutBoxClicker.h"
#include "AppTestSupport.h"
#include "sheet/CCelNum.h"

namespace {

// The application started as the program starts, with two documents of the test's own.
class HandOver : public testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"plan.cbn", "autre.cbn"}) {
      CTableau sheet;
      sheet.InitTableau(30, 10, 20, 80);
      std::ofstream out(In(name), std::ios::binary);
      ASSERT_TRUE(sheet.SaveTableau(out));
    }
  }
  void TearDown() override
  {
    // Unsaved changes are given up: the test is over.
    for (Fenetre1* window : Windows())
      window->Tableau().Modif = false;
    app.DocumentArea()->closeAllSubWindows();
    if (caracteristics* palette = app.Context().palette->Existing()) palette->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  std::string In(const char* name) const { return QFile::encodeName(folder.filePath(name)).toStdString(); }
  std::vector<Fenetre1*> Windows() const
  {
    std::vector<Fenetre1*> windows;
    for (QMdiSubWindow* sub : app.DocumentArea()->subWindowList())
      windows.push_back(qobject_cast<Fenetre1*>(sub->widget()));
    return windows;
  }
  Fenetre1* Front() const
  {
    QMdiSubWindow* sub = app.DocumentArea()->activeSubWindow();
    return sub != nullptr ? qobject_cast<Fenetre1*>(sub->widget()) : nullptr;
  }
  bool WindowsBecome(std::size_t count) const
  {
    return QTest::qWaitFor([&] { return Windows().size() == count; }, 2000);
  }

  QTemporaryDir folder;
  ScriptedPlatform platform;
  CApp app{platform.Services()};
  AboutBoxClicker clicker;
};

} // namespace

// Handed over while the start's About box is up, a document waits for the start's own
// document, then opens in front of it.
TEST_F(HandOver, ADocumentHandedOverDuringTheStartOpensAfterTheStartsOwn)
{
  std::size_t windowsWhileShown = 99;
  clicker.whileShown = [&] {
    app.Event_HandOver(In("autre.cbn"));
    QTest::qWait(300);
    windowsWhileShown = Windows().size();
  };
  app.Start(In("plan.cbn"));
  EXPECT_EQ(windowsWhileShown, 0u) << "a document opened under the About box";
  ASSERT_TRUE(WindowsBecome(2));
  EXPECT_EQ(Windows()[0]->myFolderItem, In("plan.cbn"));
  EXPECT_EQ(Front()->myFolderItem, In("autre.cbn"));
}

// Under a modal dialog nothing opens; the documents open in the order they came once it has
// gone, and one already open comes to the front with its changes instead of a second copy.
TEST_F(HandOver, DocumentsWaitForAModalDialogAndAnOpenOneComesForwardWithItsChanges)
{
  app.Start(In("plan.cbn"));
  Fenetre1* plan = Front();
  ASSERT_NE(plan, nullptr);
  auto seven = std::make_shared<CCelNum>();
  seven->SetTEXT("7", 0);
  ASSERT_TRUE(plan->Tableau().StoreCell(1, 1, seven)); // not saved

  QDialog question(app.Frame());
  question.setWindowModality(Qt::ApplicationModal);
  question.show();
  app.Event_HandOver(In("autre.cbn"));
  // Another spelling of the open document's file.
  app.Event_HandOver(QFile::encodeName(folder.path()).toStdString() + "//./plan.cbn");
  QTest::qWait(500);
  EXPECT_EQ(Windows().size(), 1u) << "a document opened under a modal dialog";
  question.close();

  ASSERT_TRUE(WindowsBecome(2));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Front() == plan; }, 2000)) << "the open document is not in front";
  EXPECT_TRUE(plan->Tableau().Modif);
  ASSERT_NE(plan->Tableau().Data.At(1, 1), nullptr);
  EXPECT_EQ(plan->Tableau().Data.At(1, 1)->GetText(0), "7");
}

// A start without a document brings the frame forward and opens nothing.
TEST_F(HandOver, AStartWithoutADocumentBringsTheFrameForward)
{
  app.Start(std::nullopt);
  app.Frame()->showMinimized();
  ASSERT_TRUE(QTest::qWaitFor([&] { return app.Frame()->isMinimized(); }, 2000));
  app.Event_HandOver(std::nullopt);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !app.Frame()->isMinimized(); }, 2000));
  EXPECT_TRUE(app.Frame()->isMaximized()) << "the frame keeps its state";
  EXPECT_EQ(Windows().size(), 1u);
}
