/*
 * Tests the document options dialog and its size reader. OptionDocSize::Read turns typed text into
 * a column width or row height, or nothing when out of range. FakeSheetWindow plays the sheet
 * window: it owns a new CTableau, hands the dialog an OptionDocTarget pointing at itself and that
 * sheet, and records each layout change the sheet announces. The fixture takes the one dialog from
 * OptionDoc::Instance, with a shown frame and a counting beeper. Each use shows the dialog before
 * Init loads it, then ends with OK or Annuler.
 */
#include "dialogs/OptionDoc.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "TestOutput.h"
#include "dialogs/OptionDocSize.h"
#include "dialogs/OptionDocTarget.h"
#include "doubles/CountingBeeper.h"
#include "sheet/CTableau.h"

namespace {

// A sheet window as the dialog sees it: a new sheet, and a record of what the dialog asked
// of the window.
class FakeSheetWindow : public QObject
{
public:
  FakeSheetWindow()
  {
    // Every test below expects this new sheet to start with column width 80 and row height 20,
    // outlines and white faces on, and not modified.
    sheet.InitTableau(200, 50, 20, 80);
    // The sizes the window follows are those of the sheet, written before.
    follow = sheet.Changed.Connect([this](const SheetChange& change) {
      // Only layout changes are recorded. The entry reads the sheet's fields when the signal
      // fires, so it shows what was written before it, for example "follow 80 20 modified".
      if (change.what != SheetChange::What::Layout) return;
      calls.push_back("follow " + std::to_string(sheet.LargColonnes) + " " +
                      std::to_string(sheet.HautRangees) + (sheet.Modif ? " modified" : ""));
    });
  }

  // The target names this object as the window, so the dialog can notice once it has been
  // destroyed.
  OptionDocTarget ForDialog()
  {
    OptionDocTarget target;
    target.window = this;
    target.sheet = &sheet;
    return target;
  }

  CTableau sheet;
  std::vector<std::string> calls;
  Connection follow;
};

class OptionDocTest : public testing::Test
{
protected:
  // The members are built in the order they are declared, so frame and beeper exist before this
  // initializer passes them to Instance.
  OptionDocTest() : dialog(OptionDoc::Instance(&frame, beeper)) { frame.show(); }

  // As the Options command does: shown, then loaded.
  void Open(FakeSheetWindow& target)
  {
    dialog->show();
    dialog->Init(target.ForDialog());
  }

  void Type(const QString& width, const QString& height)
  {
    dialog->tfLargColonnes()->setText(width);
    dialog->tfHautRangees()->setText(height);
  }

  QMainWindow frame;
  CountingBeeper beeper;
  OptionDoc* dialog;
  FakeSheetWindow window;
};

TEST(OptionDocSize, ReadsWholeNumbersWithinTheRange)
{
  // Column widths run from 20 to 300, both bounds included. Blanks anywhere and leading zeros are
  // ignored: "1 5 0" and "0150" both read 150. Signs, decimal marks, exponents and non-ASCII
  // digits are refused.
  const struct
  {
    const char* text;
    std::optional<std::int64_t> width;
  } cases[] = {
      {"20", 20},
      {"300", 300},
      {"19", std::nullopt},
      {"301", std::nullopt},
      {"0", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"1 5 0", 150},
      {" 150 ", 150},
      {"0150", 150},
      {"000000000000000000000000000000150", 150},
      {"-50", std::nullopt},
      {"+50", std::nullopt},
      {"12.5", std::nullopt},
      {"12,5", std::nullopt},
      {"abc", std::nullopt},
      {"1e2", std::nullopt},
      {"\xef\xbc\x91\xef\xbc\x95\xef\xbc\x90", std::nullopt}, // full-width digits
      // Too large for 64 bits, signed or not: out of range, never wrapped into it.
      {"9223372036854775808", std::nullopt},
      {"18446744073709551616", std::nullopt},
      {"18446744073709551696", std::nullopt},
      {"99999999999999999999999999999999999999", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(OptionDocSize::Read(c.text, OptionDocSize::kColumnWidth), c.width);
  }
  // Row heights take their own range, from 10 to 100, both bounds included.
  EXPECT_EQ(OptionDocSize::Read("10", OptionDocSize::kRowHeight), 10);
  EXPECT_EQ(OptionDocSize::Read("100", OptionDocSize::kRowHeight), 100);
  EXPECT_EQ(OptionDocSize::Read("9", OptionDocSize::kRowHeight), std::nullopt);
  EXPECT_EQ(OptionDocSize::Read("101", OptionDocSize::kRowHeight), std::nullopt);
}

// What OK writes for what was typed, and one beep for each field that falls back.
TEST_F(OptionDocTest, OkWritesTheSizesOrTheirDefaultsWithABeepEach)
{
  // A refused field falls back to a fixed default of 80 or 20, not to the sheet's current value.
  // After the 300/100 case writes 300, the next case's "19" still gives 80.
  const struct
  {
    const char* width;
    const char* height;
    std::int64_t largColonnes;
    std::int64_t hautRangees;
    int beeps;
  } cases[] = {
      {"20", "10", 20, 10, 0},
      {"300", "100", 300, 100, 0},
      {"19", "100", 80, 100, 1},
      {"301", "50", 80, 50, 1},
      {"0", "50", 80, 50, 1},
      {"150", "9", 150, 20, 1},
      {"150", "101", 150, 20, 1},
      {"", "", 80, 20, 2},
      {"1 5 0", " 3 0", 150, 30, 0},
      {"0150", "030", 150, 30, 0},
      {"-50", "12.5", 80, 20, 2},
      {"abc", "40", 80, 40, 1},
      {"99999999999999999999", "18446744073709551626", 80, 20, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.width) + " / " + c.height);
    // The fixture's sheet and beeper live on across cases, so both are reset before each round.
    window.sheet.Modif = false;
    beeper.beeps = 0;
    Open(window);
    Type(c.width, c.height);
    dialog->ButtonOK()->click();
    EXPECT_EQ(window.sheet.LargColonnes, c.largColonnes);
    EXPECT_EQ(window.sheet.HautRangees, c.hautRangees);
    EXPECT_EQ(beeper.beeps, c.beeps);
    // OK marks the sheet modified even when both fields fell back.
    EXPECT_TRUE(window.sheet.Modif);
    EXPECT_FALSE(dialog->isVisible());
  }
}

TEST_F(OptionDocTest, OkWithoutAChangeStillMarksTheDocumentAndRefitsTheWindow)
{
  // These are set to values other than the new sheet's, so a change made by OK would show.
  window.sheet.bCalcul = true;
  window.sheet.Xpos = 160;
  Open(window);
  EXPECT_EQ(dialog->tfLargColonnes()->text(), "80");
  EXPECT_EQ(dialog->tfHautRangees()->text(), "20");
  // Return in a field reaches the default button, which is OK.
  QTest::keyClick(dialog->tfLargColonnes(), Qt::Key_Return);
  EXPECT_FALSE(dialog->isVisible()) << "Return presses OK";
  EXPECT_TRUE(window.sheet.Modif);
  EXPECT_TRUE(window.sheet.bCalcul) << "OK calculates nothing and does not mark the sheet uncalculated";
  EXPECT_EQ(window.sheet.Xpos, 160) << "the view is where it was";
  EXPECT_EQ(beeper.beeps, 0);
  // Exactly one layout change was announced, and the sheet was already modified when it came.
  EXPECT_EQ(window.calls, (std::vector<std::string>{"follow 80 20 modified"}));
}

// Outlines: the check box; faces: Rien gives 0, Blanches 1, and the grey option follows the faces.
TEST_F(OptionDocTest, ShowsAndWritesTheOutlineAndFaceSettings)
{
  // Any nonzero outline value shows checked and any nonzero face value shows Blanches, as the {5,
  // 2} case checks. After OK the grey setting is written equal to the face setting.
  const struct
  {
    std::int64_t outline;
    std::int64_t faces;
    bool checked;
    bool blanches;
  } cases[] = {
      {1, 1, true, true}, {0, 0, false, false}, {1, 0, true, false}, {0, 1, false, true}, {5, 2, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.outline) + " " + std::to_string(c.faces));
    window.sheet.AffContour = c.outline;
    window.sheet.AffSurface = c.faces;
    window.sheet.AffSurfGris = 1 - c.faces;
    Open(window);
    EXPECT_EQ(dialog->AffContour()->isChecked(), c.checked);
    EXPECT_EQ(dialog->SurfBlanches()->isChecked(), c.blanches);
    EXPECT_EQ(dialog->SurfRien()->isChecked(), !c.blanches);

    // Both settings turned over.
    dialog->AffContour()->setChecked(!c.checked);
    (c.blanches ? dialog->SurfRien() : dialog->SurfBlanches())->click();
    EXPECT_EQ(dialog->SurfRien()->isChecked(), c.blanches) << "the radio buttons exclude each other";
    dialog->ButtonOK()->click();
    // The check box was turned over, so the written value is the opposite of the starting one.
    EXPECT_EQ(window.sheet.AffContour, c.checked ? 0 : 1);
    EXPECT_EQ(window.sheet.AffSurface, c.blanches ? 0 : 1);
    EXPECT_EQ(window.sheet.AffSurfGris, window.sheet.AffSurface);
  }
}

TEST_F(OptionDocTest, CancelWritesNothingAndTheNextUseShowsTheSheetAgain)
{
  Open(window);
  Type("150", "abc");
  dialog->AffContour()->setChecked(false);
  dialog->SurfRien()->click();
  // The wrong height "abc" would beep if it were read, so the zero beeps below show that Cancel
  // reads nothing.
  dialog->ButtonAnnuler()->click();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(window.sheet.LargColonnes, 80);
  EXPECT_EQ(window.sheet.HautRangees, 20);
  EXPECT_EQ(window.sheet.AffContour, 1);
  EXPECT_EQ(window.sheet.AffSurface, 1);
  EXPECT_FALSE(window.sheet.Modif);
  EXPECT_TRUE(window.calls.empty());
  EXPECT_EQ(beeper.beeps, 0);

  // Reopening reloads from the sheet, so the typed text and the changed controls are gone.
  Open(window);
  EXPECT_EQ(dialog->tfLargColonnes()->text(), "80");
  EXPECT_EQ(dialog->tfHautRangees()->text(), "20");
  EXPECT_TRUE(dialog->AffContour()->isChecked());
  EXPECT_TRUE(dialog->SurfBlanches()->isChecked());
}

// The dialog keeps the window it was given only by a guarded pointer: once that window
// has gone, OK hides the dialog and touches nothing, not even the beep.
TEST_F(OptionDocTest, OkAfterTheWindowHasGoneWritesNothing)
{
  // This window is made on the heap so it can be destroyed while the dialog is still open on it.
  auto gone = std::make_unique<FakeSheetWindow>();
  Open(*gone);
  Type("abc", "abc");
  gone.reset();
  // "abc" in both fields would give two beeps if anything were written, so zero beeps shows OK
  // skipped the write.
  dialog->ButtonOK()->click();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(beeper.beeps, 0);

  // The next window is written as usual.
  Open(window);
  Type("100", "30");
  dialog->ButtonOK()->click();
  EXPECT_EQ(window.sheet.LargColonnes, 100);
  EXPECT_EQ(window.sheet.HautRangees, 30);
}

// The settings belong to the window last given: the same dialog serves every document.
TEST_F(OptionDocTest, OneDialogServesEveryWindowAndOnlyHides)
{
  // A second call returns the same dialog. The QPointer then checks that neither Cancel nor OK
  // deletes it.
  EXPECT_EQ(OptionDoc::Instance(&frame, beeper), dialog);
  QPointer<OptionDoc> watch(dialog);
  FakeSheetWindow other;
  other.sheet.LargColonnes = 120;
  other.sheet.AffSurface = 0;
  Open(window);
  // A page chosen here, on the first window, should still be in front when the dialog opens for
  // the other window.
  dialog->TabPanel1()->setCurrentIndex(1);
  dialog->ButtonAnnuler()->click();
  Open(other);
  EXPECT_EQ(dialog->tfLargColonnes()->text(), "120");
  EXPECT_TRUE(dialog->SurfRien()->isChecked());
  EXPECT_EQ(dialog->TabPanel1()->currentIndex(), 1) << "the page last shown stays";
  dialog->ButtonOK()->click();
  EXPECT_EQ(other.sheet.LargColonnes, 120);
  // OK wrote only to the window last given, so the first window recorded no layout change.
  EXPECT_EQ(window.calls.size(), 0u);
  EXPECT_FALSE(watch.isNull());
  EXPECT_EQ(OptionDoc::Instance(&frame, beeper), dialog);
}

// Modal while shown; no close button, and neither Escape nor the window manager's close
// dismisses it: only its two buttons do.
TEST_F(OptionDocTest, OnlyItsButtonsDismissIt)
{
  Open(window);
  EXPECT_TRUE(dialog->isModal());
  EXPECT_FALSE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(dialog->windowFlags() & Qt::WindowMinimizeButtonHint);
  // Escape must not dismiss the dialog, unlike in a usual dialog.
  QTest::keyClick(dialog, Qt::Key_Escape);
  EXPECT_TRUE(dialog->isVisible());
  // A close request from outside is refused too: the dialog stays up and nothing is written.
  dialog->close();
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_FALSE(window.sheet.Modif);
}

TEST_F(OptionDocTest, LaysOutTwoPagesAtTheirPlacesInTheDialog)
{
  Open(window);
  EXPECT_EQ(dialog->windowTitle(), "Options Document");
  EXPECT_EQ(dialog->size(), QSize(363, 250));
  EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << "not resizable";
  QTabWidget* tabs = dialog->TabPanel1();
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(0), "Tableur");
  EXPECT_EQ(tabs->tabText(1), "Graphique");
  EXPECT_TRUE(dialog->ButtonOK()->isDefault());
  EXPECT_FALSE(dialog->ButtonAnnuler()->isDefault());
  EXPECT_EQ(dialog->ButtonAnnuler()->text(), "Annuler");
  EXPECT_EQ(dialog->Label1()->text(), "Largeur des colonnes");
  EXPECT_EQ(dialog->Label2()->text(), QString::fromUtf8("Hauteur des rang\u00e9es"));
  EXPECT_EQ(dialog->AffContour()->text(), "Affichage du contour des surfaces");
  EXPECT_EQ(dialog->GroupBox3()->title(), "Surfaces");
  EXPECT_EQ(dialog->SurfRien()->text(), "Rien");
  EXPECT_EQ(dialog->SurfBlanches()->text(), "Blanches");
  // Where each control shows, in the dialog's own coordinates, with its page in front.
  auto inDialog = [this](QWidget* control) {
    return QRect(control->mapTo(dialog, QPoint()), control->size());
  };
  const struct
  {
    int page;
    QWidget* control;
    QRect frame;
  } controls[] = {
      {0, dialog->ButtonOK(), {226, 215, 71, 20}},
      {0, dialog->ButtonAnnuler(), {60, 215, 71, 20}},
      {0, tabs, {6, 8, 348, 193}},
      {0, dialog->tfLargColonnes(), {219, 66, 80, 22}},
      {0, dialog->Label1(), {43, 67, 164, 20}},
      {0, dialog->Label2(), {43, 114, 164, 20}},
      {0, dialog->tfHautRangees(), {219, 113, 80, 22}},
      {1, dialog->AffContour(), {37, 59, 282, 20}},
      {1, dialog->GroupBox3(), {25, 102, 314, 56}},
      {1, dialog->SurfRien(), {35, 126, 80, 20}},
      {1, dialog->SurfBlanches(), {202, 126, 80, 20}},
  };
  for (const auto& c : controls) {
    SCOPED_TRACE(c.control->objectName().toStdString());
    // A control on a page that is not in front is hidden, so its page is brought forward before
    // checking that it is visible.
    tabs->setCurrentIndex(c.page);
    EXPECT_EQ(inDialog(c.control), c.frame);
    EXPECT_TRUE(c.control->isVisible());
  }
  // One picture is saved for each page, each with its own page in front.
  tabs->setCurrentIndex(0);
  SaveTestPicture(*dialog, "options-dialog-tableur");
  tabs->setCurrentIndex(1);
  SaveTestPicture(*dialog, "options-dialog-graphique");
}

} // namespace
