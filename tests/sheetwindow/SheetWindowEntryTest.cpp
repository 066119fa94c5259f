#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <string>

#include "WindowTestContext.h"
#include "dialogs/caracteristics.h"
#include "sheet/CCelNum.h"
#include "sheet/CCelText.h"
#include "sheet/CTableau.h"
#include "sheetwindow/Fenetre1.h"
#include "sheetwindow/SheetControl.h"
#include "sheetwindow/ValidationCanvas.h"

namespace {

// A new sheet window driven as a user drives it: keys into the entry field, clicks on the
// grid and on the validate square.
class SheetWindowEntry : public testing::Test
{
protected:
  SheetWindowEntry() : window(Fenetre1::Create(test.Context())), sheet(window->Tableau()) {}

  // One key a character, with the character as its text (QTest types Latin-1 only).
  void Type(const QString& text)
  {
    for (QChar c : text) {
      if (c.unicode() < 0x80) {
        QTest::keyClick(window->Saisie(), c.toLatin1());
      } else {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(window->Saisie(), &press);
      }
    }
  }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
  {
    QTest::keyClick(window->Saisie(), key, modifiers);
  }
  void ClickGrid(int x, int y)
  {
    QTest::mouseClick(window->TableauControl(), Qt::LeftButton, {}, QPoint(x, y));
  }
  void ClickValidate() { QTest::mouseClick(window->Validation(), Qt::LeftButton, {}, QPoint(10, 10)); }
  void Select(std::int64_t column, std::int64_t row)
  {
    sheet.xCell = column;
    sheet.yCell = row;
    window->SelCellule(column, row);
  }

  const std::shared_ptr<CCellule>& At(std::int64_t column, std::int64_t row) const
  {
    return sheet.Data.At(row, column);
  }
  QString Entry() const { return window->Saisie()->text(); }
  std::pair<std::int64_t, std::int64_t> Current() const { return {sheet.xCell, sheet.yCell}; }
  caracteristics* Palette() const { return test.palettes.Existing(); }

  WindowTestContext test;
  Fenetre1* window;
  CTableau& sheet;
};

} // namespace

// Return and Enter commit and go down, Tab right, Shift+Tab left; each time the new cell
// shows in the field and the whole sheet is calculated.
TEST_F(SheetWindowEntry, TypingThenAKeyCommitsMovesAndCalculates)
{
  Type("12");
  Press(Qt::Key_Return);
  ASSERT_NE(At(1, 1), nullptr);
  EXPECT_EQ(At(1, 1)->GetType(), TypeCellule::Nombre);
  EXPECT_EQ(At(1, 1)->GetText(0), "12");
  EXPECT_EQ(At(1, 1)->GetValNum(0), 12);
  EXPECT_EQ(Current(), std::make_pair(std::int64_t{1}, std::int64_t{2}));
  EXPECT_EQ(Entry(), "");
  EXPECT_TRUE(sheet.Modif);
  EXPECT_TRUE(sheet.bCalcul);

  Type("=A1+1");
  Press(Qt::Key_Tab);
  EXPECT_EQ(At(1, 2)->GetText(0), "=A1+1");
  EXPECT_EQ(At(1, 2)->GetValNum(0), 13);
  EXPECT_EQ(Current(), std::make_pair(std::int64_t{2}, std::int64_t{2}));

  Type("Longueur");
  Press(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(At(2, 2)->GetType(), TypeCellule::Texte);
  EXPECT_EQ(At(2, 2)->GetNom(), "Longueur");
  EXPECT_EQ(Current(), std::make_pair(std::int64_t{2}, std::int64_t{3}));

  // Shift+Tab arrives as Backtab: back to the label, shown whole and selected, so typing
  // replaces it.
  Press(Qt::Key_Up); // another key: the field's own, nothing committed
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Current(), std::make_pair(std::int64_t{1}, std::int64_t{3}));
  EXPECT_EQ(At(2, 3)->GetType(), TypeCellule::Texte) << "the empty entry made an empty label";
  Press(Qt::Key_Tab);
  Press(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(Current(), std::make_pair(std::int64_t{1}, std::int64_t{3}));
  Press(Qt::Key_Up);
  Select(2, 2);
  EXPECT_EQ(Entry(), "Longueur");
  EXPECT_EQ(window->Saisie()->selectedText(), "Longueur");
  Select(1, 2);
  EXPECT_EQ(Entry(), "=A1+1") << "the formula as typed, not its value";

  // A formula that cannot be evaluated commits, and the grid marks it.
  Select(3, 1);
  Type("12abc");
  Press(Qt::Key_Return);
  EXPECT_EQ(At(3, 1)->GetType(), TypeCellule::Nombre);
  EXPECT_TRUE(At(3, 1)->bError);
}

// Keys other than Return, Enter and Tab are the field's: nothing is committed or calculated.
TEST_F(SheetWindowEntry, OtherKeysStayInTheField)
{
  sheet.bCalcul = false;
  Type("abc");
  Press(Qt::Key_Left);
  Press(Qt::Key_Escape);
  Type("d");
  EXPECT_EQ(Entry(), "abdc");
  EXPECT_EQ(At(1, 1), nullptr);
  EXPECT_FALSE(sheet.Modif);
  EXPECT_FALSE(sheet.bCalcul);
}

// The moves wrap at the ends of the sheet.
TEST_F(SheetWindowEntry, MovesWrapAtTheEndsOfTheSheet)
{
  const struct
  {
    const char* what;
    std::int64_t column, row;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::int64_t toColumn, toRow;
  } cases[] = {
      {"Return on the last row", 7, 200, Qt::Key_Return, Qt::NoModifier, 7, 1},
      {"Tab on the last column", 50, 9, Qt::Key_Tab, Qt::NoModifier, 1, 10},
      {"Tab on the last cell", 50, 200, Qt::Key_Tab, Qt::NoModifier, 1, 1},
      {"Shift+Tab on column 1", 1, 9, Qt::Key_Backtab, Qt::ShiftModifier, 50, 8},
      {"Shift+Tab on the first cell", 1, 1, Qt::Key_Backtab, Qt::ShiftModifier, 50, 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Select(c.column, c.row);
    Press(c.key, c.modifiers);
    EXPECT_EQ(Current(), std::make_pair(c.toColumn, c.toRow));
  }
}

// The validate square commits and calculates without moving; the field keeps the text. A
// shape replaced this way leaves the palette, which now lists what the cell holds.
TEST_F(SheetWindowEntry, TheValidateSquareCommitsInPlace)
{
  Select(2, 4);
  Type("=2*3");
  ClickValidate();
  EXPECT_EQ(At(2, 4)->GetValNum(0), 6);
  EXPECT_EQ(Current(), std::make_pair(std::int64_t{2}, std::int64_t{4}));
  EXPECT_EQ(Entry(), "=2*3");
  EXPECT_TRUE(sheet.bCalcul);

  ASSERT_FALSE(window->MenuCommands().Run(Command::CellulesNouveauCube).value());
  const std::shared_ptr<CCellule> shape = At(2, 4);
  ASSERT_EQ(Palette()->myCell, shape);
  // A label names the shape, which stays in the palette.
  Type("socle");
  ClickValidate();
  EXPECT_EQ(At(2, 4), shape);
  EXPECT_EQ(shape->GetNom(), "socle");
  EXPECT_EQ(Palette()->myCell, shape);
  // A number replaces it: the palette lets it go.
  window->Saisie()->clear();
  Type("5");
  ClickValidate();
  EXPECT_EQ(At(2, 4)->GetType(), TypeCellule::Nombre);
  EXPECT_EQ(Palette()->myCell, nullptr);
  EXPECT_EQ(Palette()->pTableau, window->Sheet());
  EXPECT_EQ(Entry(), "5");
}

// A click on the grid selects the cell under it and shows it; text not committed is lost.
// A click beyond the last column or row selects no cell: nothing is read or written there.
TEST_F(SheetWindowEntry, AClickSelectsTheCellUnderIt)
{
  Select(3, 2);
  Type("Titre");
  Press(Qt::Key_Return);
  Type("perdu");
  ClickGrid(2 * 80 + 5, 1 * 20 + 5); // column 3, row 2
  EXPECT_EQ(Current(), std::make_pair(std::int64_t{3}, std::int64_t{2}));
  EXPECT_EQ(Entry(), "Titre");
  EXPECT_EQ(At(3, 3), nullptr) << "the typed text went";

  sheet.InitTableau(3, 2, 20, 80);
  window->SetScrollRanges();
  sheet.Modif = false;
  ClickGrid(300, 200);
  EXPECT_EQ(Current(), std::make_pair(std::int64_t{4}, std::int64_t{11}));
  EXPECT_EQ(Entry(), "");
  Type("7");
  ClickValidate();
  Press(Qt::Key_Return);
  EXPECT_FALSE(sheet.Modif);
  int cells = 0;
  sheet.Data.ForEachCell([&cells](auto, auto, const auto&) { ++cells; });
  EXPECT_EQ(cells, 0);
  EXPECT_EQ(Current(), std::make_pair(std::int64_t{4}, std::int64_t{1}));
  // Tab brings the current cell back into the grid.
  Press(Qt::Key_Tab);
  EXPECT_EQ(Current(), std::make_pair(std::int64_t{1}, std::int64_t{2}));
}

// Typing stops at 100 characters or 255 bytes of UTF-8, whichever comes first; a longer text
// from a cell shows whole, commits whole, and typing does not make it longer.
TEST_F(SheetWindowEntry, TypingStopsAtTheEntryLimits)
{
  Type(QString(120, 'x'));
  EXPECT_EQ(Entry(), QString(100, 'x'));
  window->Saisie()->clear();
  Type(QString(110, QChar(0xe9)));
  EXPECT_EQ(Entry(), QString(100, QChar(0xe9))) << "200 bytes: the character count stops it";
  window->Saisie()->clear();
  Type(QString(100, QChar(0x20ac)));
  EXPECT_EQ(Entry(), QString(85, QChar(0x20ac))) << "85 euro signs are 255 bytes";

  // A paste is typing too: what fits of it stays, before the cursor's text.
  window->Saisie()->setText("=");
  QApplication::clipboard()->setText(QString(300, '4'));
  window->Saisie()->paste();
  EXPECT_EQ(Entry(), "=" + QString(99, '4'));

  const std::string longFormula = "=" + std::string(149, '1');
  auto cell = std::make_shared<CCelNum>();
  cell->SetTEXT(longFormula, 0);
  sheet.Data.Store(5, 5, cell);
  Select(5, 5);
  EXPECT_EQ(Entry().toStdString(), longFormula);
  window->Saisie()->end(false);
  Type("2");
  EXPECT_EQ(Entry().toStdString(), longFormula);
  Press(Qt::Key_Backspace);
  Type("34");
  EXPECT_EQ(Entry().toStdString(), longFormula.substr(0, 149) + "3");
  Press(Qt::Key_Return);
  EXPECT_EQ(At(5, 5)->GetText(0), longFormula.substr(0, 149) + "3");
}

// The entry field is one line: a pasted line break becomes a space, as the field shows it,
// CR LF counting as the one character it becomes; what commits is what the field shows.
TEST_F(SheetWindowEntry, PastedLineBreaksBecomeSpaces)
{
  Select(1, 1);
  window->Saisie()->setText("=");
  QApplication::clipboard()->setText(QString(50, '1') + "\r\n" + QString(48, '2'));
  window->Saisie()->paste();
  EXPECT_EQ(Entry().toStdString(), "=" + std::string(50, '1') + " " + std::string(48, '2'));

  window->Saisie()->selectAll();
  QApplication::clipboard()->setText("1\r2\n3");
  window->Saisie()->paste();
  Press(Qt::Key_Return);
  ASSERT_NE(At(1, 1), nullptr);
  EXPECT_EQ(At(1, 1)->GetText(0), "1 2 3");
}
