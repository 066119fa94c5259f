#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include "AppTestSupport.h"
#include "app/CApp.h"
#include "doubles/ScriptedPlatform.h"
#include "sheet/CTableau.h"
#include "sheetwindow/Fenetre1.h"

// Quitting with two modified documents asks about each in turn and stops at the first
// that stays open: "Cancel", or "Save" whose save dialog was cancelled.
TEST(QuitQuestion, AsksEachModifiedDocumentAndStopsAtTheFirstThatStaysOpen)
{
  const struct
  {
    const char* what;
    std::deque<SaveChangesAnswer> answers;
    int asked;
    qsizetype stayOpen;
  } cases[] = {
      {"cancel at the first", {SaveChangesAnswer::Cancel}, 1, 2},
      {"don't save, then cancel", {SaveChangesAnswer::NoSave, SaveChangesAnswer::Cancel}, 2, 1},
      {"save, its dialog cancelled", {SaveChangesAnswer::Save}, 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedPlatform platform;
    platform.saveQuestion.answers = c.answers;
    CApp app(platform.Services());
    app.Event_NewDocument();
    app.Event_NewDocument();
    for (QMdiSubWindow* sub : app.DocumentArea()->subWindowList())
      static_cast<Fenetre1*>(sub->widget())->Tableau().Modif = true;

    EXPECT_FALSE(app.Quit());
    EXPECT_EQ(platform.saveQuestion.asked, c.asked);
    qsizetype open = 0;
    for (QMdiSubWindow* sub : app.DocumentArea()->subWindowList()) {
      if (sub->isHidden()) continue;
      ++open;
      auto* window = static_cast<Fenetre1*>(sub->widget());
      EXPECT_TRUE(window->Tableau().Modif);
      window->Tableau().Modif = false;
    }
    EXPECT_EQ(open, c.stayOpen);
  }
}

// The question names no document: each one stands over the document it asks about. At quit
// the documents are asked in turn whichever is in front, so each is first shown (out of the
// minimised row, the frame out of the task bar), raised and made active; so is a document
// closed while another is in front.
TEST(QuitQuestion, EachQuestionStandsOverItsOwnDocument)
{
  QTemporaryDir home;
  AppFixture test(home.path().toStdString());
  QMdiArea* area = test.app.DocumentArea();
  test.app.Event_NewDocument();
  test.app.Event_NewDocument();
  const QList<QMdiSubWindow*> documents = area->subWindowList();
  ASSERT_EQ(documents.size(), 2);
  for (QMdiSubWindow* sub : documents)
    static_cast<Fenetre1*>(sub->widget())->Tableau().Modif = true;
  // At each question: the active document, and whether it is shown on top.
  using Front = std::pair<QMdiSubWindow*, bool>;
  std::vector<Front> fronts;
  test.platform.saveQuestion.whenAsked = [&fronts, area, frame = test.app.Frame()] {
    QMdiSubWindow* active = area->activeSubWindow();
    const bool shown = active != nullptr && !active->isMinimized() && !frame->isMinimized() &&
                       area->subWindowList(QMdiArea::StackingOrder).constLast() == active;
    fronts.emplace_back(active, shown);
  };

  // The first document minimised, the second in front, the frame in the task bar.
  documents[0]->showMinimized();
  area->setActiveSubWindow(documents[1]);
  test.app.Frame()->showMinimized();
  test.platform.saveQuestion.answers = {SaveChangesAnswer::NoSave, SaveChangesAnswer::Cancel};
  EXPECT_FALSE(test.app.Quit());
  EXPECT_EQ(fronts, (std::vector<Front>{{documents[0], true}, {documents[1], true}}));

  // A new document in front; the one behind it closed.
  fronts.clear();
  test.app.Event_NewDocument();
  ASSERT_NE(area->activeSubWindow(), documents[1]);
  test.platform.saveQuestion.answers = {SaveChangesAnswer::NoSave};
  EXPECT_TRUE(documents[1]->close());
  EXPECT_EQ(fronts, (std::vector<Front>{{documents[1], true}}));
}
