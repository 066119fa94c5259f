#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "PaletteTestSupport.h"
#include "shapes/CCelCube.h"
#include "shapes/CCelPt.h"

namespace {

class PaletteEditing : public PaletteTest
{
protected:
  void SetUp() override
  {
    PaletteTest::SetUp();
    if (HasFatalFailure()) return;
    box->Text = {"0", "1", "2", "3", "4", "5", "6", "7", "8"};
    sheet = SheetWith(box);
    repaints = sheet->RepaintRequested.Connect([this] { ++repaintCount; });
    palette->GetCell(box, sheet);
  }

  // Opens the editor on a row's text, as a double click would.
  QLineEdit& EditRow(int row)
  {
    QTableWidget& list = *palette->ListeCaract();
    list.setCurrentCell(row, 1);
    list.editItem(list.item(row, 1));
    QLineEdit* editor = palette->Editor();
    EXPECT_NE(editor, nullptr);
    return *editor;
  }

  std::shared_ptr<CCelCube> box = std::make_shared<CCelCube>();
  std::shared_ptr<CTableau> sheet;
  Connection repaints;
  int repaintCount = 0;
};

} // namespace

// What is typed goes into the parameter's text as it is, formula, blanks and all; the
// sheet becomes modified and not calculated; the cell keeps its values and flags until
// the next calculation, and nothing repaints.
TEST_F(PaletteEditing, AnEditStoresTheRawTextAndMarksTheSheet)
{
  box->ValNum[7] = 7;
  ASSERT_TRUE(box->bCalcul);
  QLineEdit& editor = EditRow(10); // "Largeur / Y", parameter 7
  QTest::keyClicks(&editor, " =A1*2");
  QTest::keyClick(&editor, Qt::Key_Return);

  EXPECT_EQ(box->Text[7], " =A1*2");
  EXPECT_EQ(box->ValNum[7], 7);
  EXPECT_TRUE(box->bCalcul);
  EXPECT_FALSE(box->bError);
  EXPECT_TRUE(sheet->Modif);
  EXPECT_FALSE(sheet->bCalcul);
  EXPECT_EQ(repaintCount, 0);
  EXPECT_EQ(ListText(*palette, 10, 1), " =A1*2");
  for (std::size_t i = 0; i < 9; ++i) {
    if (i != 7) {
      EXPECT_EQ(box->Text[i], std::to_string(i));
    }
  }
}

// An edit that ends with the text it started with changes nothing: leaving the editor as
// it opened, or typing the same text again.
TEST_F(PaletteEditing, AnEditThatKeepsTheTextChangesNothing)
{
  QLineEdit& first = EditRow(2);
  QTest::keyClick(&first, Qt::Key_Return);
  QLineEdit* second = palette->Editor(); // on row 3, parameter 2
  ASSERT_NE(second, nullptr);
  QTest::keyClicks(second, "2");
  QTest::keyClick(second, Qt::Key_Tab);
  palette->GetCell(box, sheet);
  QCoreApplication::processEvents();

  EXPECT_FALSE(sheet->Modif);
  EXPECT_TRUE(sheet->bCalcul);
  EXPECT_EQ(box->Text[2], "2");
}

// The editor takes at most 255 bytes of UTF-8, what a document can store, cut at a whole
// character: a long paste keeps its first 255 bytes, and a character that would straddle
// the limit is left out.
TEST_F(PaletteEditing, TheEditorTakesWhatADocumentCanStore)
{
  QLineEdit& editor = EditRow(1);
  editor.selectAll();
  editor.insert(QString(300, QChar('a')));
  QTest::keyClick(&editor, Qt::Key_Return);
  EXPECT_EQ(box->Text[0], std::string(255, 'a'));

  ASSERT_NE(palette->Editor(), nullptr);
  QLineEdit& accented = *palette->Editor(); // Return moved it to row 2, parameter 1
  accented.selectAll();
  accented.insert(QString(254, QChar('b')));
  QKeyEvent typed(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("\u00e9"));
  QApplication::sendEvent(&accented, &typed);
  EXPECT_EQ(accented.text(), QString(254, QChar('b')));
  accented.setCursorPosition(0);
  QTest::keyClicks(&accented, "c");
  QTest::keyClick(&accented, Qt::Key_Enter);
  EXPECT_EQ(box->Text[1], "c" + std::string(254, 'b'));
}

// The editor is one line, as the entry field is: a line break pasted into it (CR, LF or
// CR LF, from another program) becomes one space, as the field shows it, and the cursor
// stays after what was pasted. A parameter text with a line break of its own would take
// two lines of the cell clipboard and shift every parameter after it.
TEST_F(PaletteEditing, PastedLineBreaksBecomeSpaces)
{
  struct Case
  {
    const char* name;
    const char* pasted;
    std::string stored;
  };
  const Case cases[] = {
      {"CR", "1\r2\r3", "a1 2 3xb"},
      {"LF", "1\n2\n3", "a1 2 3xb"},
      {"CR LF", "1\r\n2\r\n3", "a1 2 3xb"},
      {"mixed", "1\r2\n3", "a1 2 3xb"},
      {"LF then CR is two", "1\n\r2", "a1  2xb"},
      {"at both ends", "\r\n=B1\r", "a =B1 xb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    palette->GetCell(box, sheet);
    QLineEdit& editor = EditRow(1);
    editor.setText("ab");
    editor.setCursorPosition(1);
    QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
    QTest::keyClick(&editor, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(&editor, "x");
    QTest::keyClick(&editor, Qt::Key_Return);

    EXPECT_EQ(box->Text[0], c.stored);
    EXPECT_EQ(ListText(*palette, 1, 1), c.stored);
  }
}

// Return, Enter and Tab store the text and move the editor to the next parameter, past a
// heading, from the last row back to row 1; Shift+Tab moves it to the previous one, from
// row 1 to the last. Only Tab looks at Shift.
TEST_F(PaletteEditing, KeysStoreTheTextAndMoveTheEditor)
{
  // The box's rows: headings 0, 4 and 8; parameters 0-2 on rows 1-3, 3-5 on 5-7, 6-8 on 9-11.
  struct Case
  {
    const char* name;
    int row;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int target;
  };
  const Case cases[] = {
      {"Return", 1, Qt::Key_Return, Qt::NoModifier, 2},
      {"Return before a heading", 3, Qt::Key_Return, Qt::NoModifier, 5},
      {"Return on the last row", 11, Qt::Key_Return, Qt::NoModifier, 1},
      {"Enter", 9, Qt::Key_Enter, Qt::KeypadModifier, 10},
      {"Shift+Return", 6, Qt::Key_Return, Qt::ShiftModifier, 7},
      {"Tab before a heading", 7, Qt::Key_Tab, Qt::NoModifier, 9},
      {"Tab on the last row", 11, Qt::Key_Tab, Qt::NoModifier, 1},
      {"Shift+Tab", 10, Qt::Key_Backtab, Qt::ShiftModifier, 9},
      {"Shift+Tab after a heading", 5, Qt::Key_Backtab, Qt::ShiftModifier, 3},
      {"Shift+Tab on row 1", 1, Qt::Key_Backtab, Qt::ShiftModifier, 11},
      {"Tab with Shift held", 2, Qt::Key_Tab, Qt::ShiftModifier, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    palette->GetCell(box, sheet);
    const int parameter = palette->ListeCaract()->item(c.row, 2)->text().toInt();
    QLineEdit& editor = EditRow(c.row);
    QTest::keyClicks(&editor, c.name);
    QTest::keyClick(&editor, c.key, c.modifiers);

    EXPECT_EQ(box->Text[static_cast<std::size_t>(parameter)], c.name);
    QLineEdit* moved = palette->Editor();
    ASSERT_NE(moved, nullptr);
    EXPECT_NE(moved, &editor);
    EXPECT_EQ(palette->ListeCaract()->currentRow(), c.target);
    EXPECT_EQ(moved->text().toStdString(), ListText(*palette, c.target, 1));
  }
}

// Other keys are the editor's own: they type and move its cursor, and Escape drops the edit.
TEST_F(PaletteEditing, OtherKeysAreLeftToTheEditor)
{
  QLineEdit& editor = EditRow(2);
  QTest::keyClicks(&editor, "xy");
  QTest::keyClick(&editor, Qt::Key_Home);
  QTest::keyClicks(&editor, "w");
  EXPECT_EQ(palette->Editor(), &editor);
  EXPECT_EQ(editor.text(), "wxy");
  QTest::keyClick(&editor, Qt::Key_Escape);
  QCoreApplication::processEvents();
  EXPECT_EQ(palette->Editor(), nullptr);
  EXPECT_EQ(box->Text[1], "1");
  EXPECT_FALSE(sheet->Modif);
}

// An edit still open when another cell is selected, of this document or another one,
// stays with the cell it was opened on: the new cell gets nothing of it.
TEST_F(PaletteEditing, AnOpenEditStaysWithItsCellWhenAnotherIsSelected)
{
  auto point = std::make_shared<CCelPt>();
  auto otherSheet = SheetWith(point);
  struct Case
  {
    const char* name;
    std::shared_ptr<CCellule> next;
    std::shared_ptr<CTableau> nextSheet;
  };
  const Case cases[] = {
      {"a point of another sheet", point, otherSheet},
      {"a box of the same sheet", std::make_shared<CCelCube>(), sheet},
      {"no cell: its window closes", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    box->Text[1] = "1";
    sheet->Modif = false;
    palette->GetCell(box, sheet);
    QLineEdit& editor = EditRow(2);
    QTest::keyClicks(&editor, "42");
    palette->GetCell(c.next, c.nextSheet);
    QCoreApplication::processEvents();

    EXPECT_EQ(box->Text[1], "42");
    EXPECT_TRUE(sheet->Modif);
    EXPECT_EQ(palette->Editor(), nullptr);
    if (c.next) {
      EXPECT_EQ(c.next->Text[1], "0");
      EXPECT_EQ(ListText(*palette, 2, 1), "0");
    }
    EXPECT_FALSE(otherSheet->Modif);
  }
}

// The user closes the palette while editing: the text goes into its cell first.
TEST_F(PaletteEditing, AnOpenEditIsKeptWhenThePaletteCloses)
{
  QLineEdit& editor = EditRow(5);
  QTest::keyClicks(&editor, "45");
  ASSERT_TRUE(palette->close());
  EXPECT_EQ(box->Text[3], "45");
  EXPECT_TRUE(sheet->Modif);
}

// A text typed in the palette replaces the formula the sheet had read from the old text:
// the next calculation gives the new one's value.
TEST_F(PaletteEditing, TheNextCalculationReadsTheEditedText)
{
  sheet->Calcul();
  ASSERT_EQ(box->ValNum[7], 7);
  QLineEdit& editor = EditRow(10); // parameter 7
  QTest::keyClicks(&editor, "=6*7");
  QTest::keyClick(&editor, Qt::Key_Return);
  sheet->Calcul();
  EXPECT_EQ(box->ValNum[7], 42);
  EXPECT_TRUE(box->bCalcul);
}
