#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>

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
