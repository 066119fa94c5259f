#include <QApplication>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <optional>

#include "SheetWindowFilesFixture.h"
#include "platform/qt/QtSaveChangesQuestion.h"
#include "platform/qt/WindowFrame.h"
#include "prefs/WindowFramePrefs.h"

using SheetWindowCloseQuestion = SheetWindowFiles;

namespace {

enum class Document { NewUnsaved, Opened, OpenedUnwritable };

} // namespace

// The answers to the question before a modified window closes. The window closes only when
// its changes are in a file or the user gave them up: a cancelled save dialog, a failed
// save and "Cancel" keep it open with its changes.
TEST_F(SheetWindowCloseQuestion, TheWindowClosesOnlyWhenItsChangesAreSavedOrGivenUp)
{
  ASSERT_TRUE(WriteFileBytes(InFolder("fichier"), "x"));
  const struct
  {
    const char* what;
    Document document;
    bool modified;
    std::deque<SaveChangesAnswer> answers;
    std::deque<std::optional<std::string>> choices;
    int asked;
    bool closes;
    const char* savedTo; // the file that then holds the document, if any
  } cases[] = {
      {"no changes", Document::Opened, false, {}, {}, 0, true, nullptr},
      {"don't save", Document::Opened, true, {SaveChangesAnswer::NoSave}, {}, 1, true, nullptr},
      {"cancel", Document::Opened, true, {SaveChangesAnswer::Cancel}, {}, 1, false, nullptr},
      {"save to its file", Document::Opened, true, {SaveChangesAnswer::Save}, {}, 1, true, "ouvert.cbn"},
      {"save a new document",
       Document::NewUnsaved,
       true,
       {SaveChangesAnswer::Save},
       {InFolder("plan")},
       1,
       true,
       "plan.cbn"},
      {"save a new document, dialog cancelled",
       Document::NewUnsaved,
       true,
       {SaveChangesAnswer::Save},
       {std::nullopt},
       1,
       false,
       nullptr},
      {"save, and the save fails",
       Document::OpenedUnwritable,
       true,
       {SaveChangesAnswer::Save},
       {},
       1,
       false,
       nullptr},
  };
  const std::string oldBytes = "old bytes";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    messages.messages.clear();
    test.platform.saveQuestion.asked = 0;
    test.platform.saveQuestion.answers = c.answers;
    files.script.choices = c.choices;
    Fenetre1* window =
        c.document == Document::NewUnsaved ? NewWindow() : OpenedWindow("ouvert.cbn", oldBytes);
    if (c.document == Document::OpenedUnwritable) window->SetCurrentFile(InFolder("fichier/ouvert.cbn"));
    const std::shared_ptr<CTableau> sheet = window->Sheet();
    Change(*sheet, 1);
    sheet->Modif = c.modified;
    const std::string document = DocumentBytes(*sheet);
    QMdiSubWindow* sub = window->SubWindow();

    EXPECT_EQ(sub->close(), c.closes);
    EXPECT_EQ(test.platform.saveQuestion.asked, c.asked);
    if (c.savedTo != nullptr) {
      EXPECT_EQ(FileBytes(InFolder(c.savedTo)), document);
      EXPECT_FALSE(sheet->Modif);
    } else {
      EXPECT_EQ(sheet->Modif, c.modified);
    }
    if (c.document == Document::Opened && c.savedTo == nullptr) {
      EXPECT_EQ(FileBytes(InFolder("ouvert.cbn")), oldBytes);
    }
    EXPECT_EQ(messages.messages.size(), c.document == Document::OpenedUnwritable ? 1u : 0u);
    if (!c.closes) {
      EXPECT_TRUE(window->isVisible());
      sheet->Modif = false;
      EXPECT_TRUE(sub->close());
    }
  }
}

// The frame is kept at every close request, also one the user then cancels.
TEST_F(SheetWindowCloseQuestion, TheFrameIsStoredEvenWhenTheCloseIsRefused)
{
  Fenetre1* window = NewWindow();
  Change(window->Tableau(), 1);
  QMdiSubWindow* sub = window->SubWindow();
  WindowFrame{37, 41, 300, 450}.ApplyTo(*window);
  PrefFenetreLeft = PrefFenetreTop = PrefFenetreHeight = PrefFenetreWidth = 0;
  test.platform.saveQuestion.answers = {SaveChangesAnswer::Cancel};

  EXPECT_FALSE(sub->close());
  EXPECT_EQ(PrefFenetreLeft, 37);
  EXPECT_EQ(PrefFenetreTop, 41);
  EXPECT_EQ(PrefFenetreHeight, 300);
  EXPECT_EQ(PrefFenetreWidth, 450);
  window->Tableau().Modif = false;
}

// With the program's own dialog: "Save" with the save dialog cancelled keeps the window;
// the next question, closed by the window manager, answers "Cancel" and never repeats the
// earlier "Save" (no second save dialog).
TEST_F(SheetWindowCloseQuestion, AQuestionEndedWithoutAButtonIsNeverAnEarlierAnswer)
{
  QtSaveChangesQuestion question({"Sans titre", "Enregistrer les modifications avant de fermer",
                                  "Enregistrer", "Annuler", "Ne pas enregistrer"});
  ScriptedPlatform& p = test.platform;
  Fenetre1* window = Fenetre1::Create({{question, files, p.clipboard, p.beeper, p.preferences},
                                       test.area,
                                       &test.palettes,
                                       &test.recentFolder,
                                       &test.openDocuments});
  Change(window->Tableau(), 1);
  const auto whenAsked = [&question](std::function<void()> act) {
    QTimer::singleShot(0, [&question, act] {
      ASSERT_EQ(QApplication::activeModalWidget(), &question);
      act();
    });
  };

  whenAsked([&question] { question.Save()->click(); });
  EXPECT_FALSE(window->SubWindow()->close());
  EXPECT_EQ(files.script.requests.size(), 1u);

  whenAsked([&question] { question.close(); });
  EXPECT_FALSE(window->SubWindow()->close());
  EXPECT_EQ(question.ButtonPressed, "Cancel");
  EXPECT_EQ(files.script.requests.size(), 1u);
  EXPECT_TRUE(window->Tableau().Modif);
  window->Tableau().Modif = false;
}
