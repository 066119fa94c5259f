#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "WindowTestContext.h"
#include "dialogs/caracteristics.h"
#include "doubles/RecordingMessageSink.h"
#include "shapes/EveryClassCellMaker.h"
#include "sheet/CTableau.h"
#include "sheetwindow/Fenetre1.h"

namespace {

// A new sheet window on scripted services, with its messages and the sheet's changes counted.
class SheetWindowClipboard : public testing::Test
{
protected:
  SheetWindowClipboard()
      : window(Fenetre1::Create(test.Context())), sheet(window->Tableau()),
        clipboard(test.platform.clipboard),
        changed(sheet.Changed.Connect([this](const SheetChange&) { ++changes; }))
  {
  }

  // Makes (column, row) the current cell.
  void Select(std::int64_t column, std::int64_t row)
  {
    sheet.xCell = column;
    sheet.yCell = row;
  }

  std::shared_ptr<CCellule> Put(std::int64_t column, std::int64_t row, std::int64_t code,
                                const std::string& text)
  {
    std::shared_ptr<CCellule> cell = EveryClassCellMaker().Make(code);
    if (code == TypeCellule::Texte)
      cell->SetNom(text);
    else
      cell->SetTEXT(text, 0);
    sheet.Data.Store(row, column, cell);
    sheet.CalculCell(row, column);
    return cell;
  }

  const std::shared_ptr<CCellule>& At(std::int64_t column, std::int64_t row) const
  {
    return sheet.Data.At(row, column);
  }
  std::vector<std::string> TextsAt(std::int64_t column, std::int64_t row) const
  {
    std::vector<std::string> texts;
    if (const std::shared_ptr<CCellule>& cell = At(column, row)) {
      for (std::int32_t i = 0; i < cell->NbVal; ++i)
        texts.push_back(cell->GetText(i));
    }
    return texts;
  }
  int Beeps() const { return test.platform.beeper.beeps; }
  caracteristics* Palette() const { return test.palettes.Existing(); }
  std::string Entry() const { return window->Saisie()->text().toStdString(); }
  bool Run(Command item) const { return window->MenuCommands().Run(item).value(); }

  RecordingMessageSink messages;
  ScopedMessageSink installed{messages};
  WindowTestContext test;
  Fenetre1* window;
  CTableau& sheet;
  MemoryClipboard& clipboard;
  int changes = 0;
  Connection changed;
};

} // namespace

// A formula moves as its text: the copy reads the same cells as the original, at once.
TEST_F(SheetWindowClipboard, CopyThenPasteElsewhereGivesTheSameFormulaCalculated)
{
  Put(1, 1, TypeCellule::Nombre, "21");
  Put(2, 1, TypeCellule::Nombre, "=A1*2");
  Select(2, 1);
  EXPECT_FALSE(Run(Command::CellulesCopier));
  EXPECT_EQ(clipboard.text, "02\r=A1*2\r");
  EXPECT_FALSE(sheet.Modif);

  Select(3, 5);
  EXPECT_FALSE(Run(Command::CellulesColler));
  const std::shared_ptr<CCellule>& pasted = At(3, 5);
  ASSERT_NE(pasted, nullptr);
  EXPECT_NE(pasted, At(2, 1));
  EXPECT_EQ(pasted->GetText(0), "=A1*2");
  EXPECT_TRUE(pasted->bCalcul);
  EXPECT_EQ(pasted->GetValNum(0), 42.0);
  EXPECT_EQ(Entry(), "=A1*2");
  EXPECT_EQ(window->Saisie()->selectedText().toStdString(), "=A1*2");
  EXPECT_TRUE(sheet.Modif);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(messages.messages.empty());
  EXPECT_EQ(Beeps(), 0);
  EXPECT_EQ(sheet.xCell, 3);
  EXPECT_EQ(sheet.yCell, 5);
}

// A pasted shape replaces what the cell held, is calculated, and shows in the palette.
TEST_F(SheetWindowClipboard, PastedShapeReplacesTheCellAndShowsInThePalette)
{
  Put(2, 2, TypeCellule::Texte, "replaced");
  Select(2, 2);
  clipboard.text = "30\r1\r2\r3\r0\r0\r0\r=1+1\r7\r4\r";
  EXPECT_FALSE(Run(Command::CellulesColler));
  const std::shared_ptr<CCellule>& box = At(2, 2);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetType(), TypeCellule::Cube);
  EXPECT_EQ(box->GetValNum(6), 2.0);
  EXPECT_FALSE(box->bError);
  EXPECT_EQ(Entry(), "");
  ASSERT_NE(Palette(), nullptr);
  EXPECT_EQ(Palette()->myCell, box);
  EXPECT_EQ(clipboard.writes, 0);
}

// A text whose values cannot all be evaluated still pastes, marked in error, with one message.
TEST_F(SheetWindowClipboard, PasteWithBadValuesShowsMessageOneOnce)
{
  Select(1, 1);
  for (const char* text : {"02\r1.2.3\r", "10\rx\r1.2.3\r2\r3\r"}) {
    messages.messages.clear();
    clipboard.text = text;
    window->ColleCellule();
    ASSERT_NE(At(1, 1), nullptr) << text;
    EXPECT_TRUE(At(1, 1)->bError) << text;
    EXPECT_EQ(At(1, 1)->GetValNum(0), 0.0) << text;
    EXPECT_EQ(messages.messages, std::vector<std::string>{"Valeur num\xC3\xA9rique incorrecte."}) << text;
  }
  EXPECT_TRUE(sheet.Modif);
}

// A paste that finds no cell on the clipboard keeps the cell: emptying it could not be undone.
TEST_F(SheetWindowClipboard, PasteOfTextThatIsNoCellChangesNothingAndBeeps)
{
  const std::shared_ptr<CCellule> kept = Put(4, 3, TypeCellule::Texte, "kept");
  Select(4, 3);
  int beeps = 0;
  for (const char* text : {"", "Bonjour tout le monde", "99\r1\r", "30", "1"}) {
    clipboard.text = text;
    window->ColleCellule();
    EXPECT_EQ(At(4, 3), kept) << text;
    EXPECT_EQ(Beeps(), ++beeps) << text;
  }
  EXPECT_FALSE(sheet.Modif);
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(messages.messages.empty());
}

// A sheet holds no more of a pasted text than a document stores: 255 bytes, never half a
// character.
TEST_F(SheetWindowClipboard, LongTextsAreCutAsADocumentStoresThem)
{
  std::string accents;
  for (int i = 0; i < 200; ++i)
    accents += "\xC3\xA9";
  Select(1, 1);
  clipboard.text = "01\r" + accents;
  window->ColleCellule();
  ASSERT_NE(At(1, 1), nullptr);
  EXPECT_EQ(At(1, 1)->GetNom(), accents.substr(0, 254));

  const std::string digits(300, '7');
  clipboard.text = "10\r" + digits + "\r" + accents + "\r1\r";
  window->ColleCellule();
  const std::shared_ptr<CCellule>& point = At(1, 1);
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(point->GetText(0), digits.substr(0, 255));
  EXPECT_EQ(point->GetText(1), accents.substr(0, 254));
  EXPECT_EQ(point->GetText(2), "1");
}

// Cut moves the cell's text to the clipboard and empties the cell and the palette.
TEST_F(SheetWindowClipboard, CutCopiesThenClears)
{
  const std::shared_ptr<CCellule> point = EveryClassCellMaker().Make(TypeCellule::Point);
  sheet.Data.Store(6, 2, point);
  Select(2, 6);
  window->SelCellule(2, 6);
  ASSERT_EQ(Palette()->myCell, point);

  EXPECT_FALSE(Run(Command::CellulesCouper));
  EXPECT_EQ(clipboard.text, "10\r0\r0\r0\r3\r");
  EXPECT_EQ(At(2, 6), nullptr);
  EXPECT_EQ(Palette()->myCell, nullptr);
  EXPECT_TRUE(sheet.Modif);
  EXPECT_EQ(changes, 1);

  Select(1, 1);
  EXPECT_FALSE(Run(Command::CellulesColler));
  ASSERT_NE(At(1, 1), nullptr);
  EXPECT_EQ(At(1, 1)->GetType(), TypeCellule::Point);
}

// An empty cell has nothing to copy: the clipboard keeps what another program put there.
TEST_F(SheetWindowClipboard, CopyAndCutOfAnEmptyCellLeaveTheClipboardAlone)
{
  clipboard.text = "from another program";
  Select(5, 5);
  EXPECT_FALSE(Run(Command::CellulesCopier));
  EXPECT_FALSE(sheet.Modif);
  EXPECT_FALSE(Run(Command::CellulesCouper));
  EXPECT_EQ(clipboard.writes, 0);
  EXPECT_EQ(clipboard.text, "from another program");
  // Cut still clears, as clear does on an empty cell.
  EXPECT_TRUE(sheet.Modif);
  EXPECT_EQ(At(5, 5), nullptr);
}

// Clear empties the cell, the entry field and the palette, and leaves the clipboard alone.
TEST_F(SheetWindowClipboard, ClearEmptiesTheCellOnly)
{
  Put(3, 2, TypeCellule::Nombre, "12");
  Select(3, 2);
  window->SelCellule(3, 2);
  ASSERT_EQ(Entry(), "12");
  clipboard.text = "02\r5\r";
  EXPECT_FALSE(Run(Command::CellulesEffacer));
  EXPECT_EQ(At(3, 2), nullptr);
  EXPECT_EQ(Entry(), "");
  EXPECT_EQ(Palette()->myCell, nullptr);
  EXPECT_TRUE(sheet.Modif);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(clipboard.writes, 0);
}

// A click beyond the last column or row leaves a current cell outside the grid: nothing
// is read or written there.
TEST_F(SheetWindowClipboard, CurrentCellOutsideTheGridIsLeftAlone)
{
  clipboard.text = "02\r5\r";
  for (auto [column, row] :
       {std::pair<std::int64_t, std::int64_t>{sheet.NbColonnes + 1, 1}, {1, sheet.NbRangees + 1}, {0, 0}}) {
    Select(column, row);
    for (Command item : {Command::CellulesCopier, Command::CellulesColler, Command::CellulesEffacer,
                         Command::CellulesCouper})
      EXPECT_FALSE(Run(item));
  }
  EXPECT_EQ(clipboard.writes, 0);
  EXPECT_FALSE(sheet.Modif);
  EXPECT_EQ(Beeps(), 0);
  EXPECT_EQ(changes, 0);
  int cells = 0;
  sheet.Data.ForEachCell([&](std::int64_t, std::int64_t, const std::shared_ptr<CCellule>&) { ++cells; });
  EXPECT_EQ(cells, 0);
}

// A line break pasted into a parameter in the palette (CR, LF or CR LF, from another
// program) is a space there: the copied point has one line per parameter and pastes back
// whole, its radius included.
TEST_F(SheetWindowClipboard, ALineBreakPastedInThePaletteCopiesAndPastesBackWhole)
{
  for (const std::string lineBreak : {"\r", "\n", "\r\n"}) {
    SCOPED_TRACE(testing::PrintToString(lineBreak));
    const std::shared_ptr<CCellule> point = EveryClassCellMaker().Make(TypeCellule::Point);
    point->SetTEXT("5", 3);
    sheet.Data.Store(1, 1, point);
    Select(1, 1);
    window->SelCellule(1, 1);
    QTableWidget& list = *Palette()->ListeCaract();
    list.setCurrentCell(1, 1);
    list.editItem(list.item(1, 1)); // Xg
    QLineEdit* editor = Palette()->Editor();
    ASSERT_NE(editor, nullptr);
    QGuiApplication::clipboard()->setText(QString::fromStdString("1" + lineBreak + "2" + lineBreak + "3"));
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Return);

    EXPECT_FALSE(Run(Command::CellulesCopier));
    EXPECT_EQ(clipboard.text, "10\r1 2 3\r0\r0\r5\r");
    Select(2, 1);
    EXPECT_FALSE(Run(Command::CellulesColler));
    EXPECT_EQ(TextsAt(2, 1), (std::vector<std::string>{"1 2 3", "0", "0", "5"}));
  }
}

// A document made elsewhere may hold line breaks in its texts. Copy writes each break of a
// formula or parameter text as a space, so that the cell pastes back with every text; a
// label runs to the end of the copied text and keeps its breaks.
TEST_F(SheetWindowClipboard, LineBreaksReadFromADocumentCopyAndPasteBackWhole)
{
  CTableau elsewhere;
  elsewhere.InitTableau(CTableau::kNewSheetRows, CTableau::kNewSheetColumns, CTableau::kNewSheetRowHeight,
                        CTableau::kNewSheetColumnWidth);
  const std::shared_ptr<CCellule> point = EveryClassCellMaker().Make(TypeCellule::Point);
  point->Text = {"1\r2", "3\n4", "5\r\n6", "7"};
  elsewhere.Data.Store(1, 1, point);
  const std::shared_ptr<CCellule> number = EveryClassCellMaker().Make(TypeCellule::Nombre);
  number->Text = {"=1\r+2"};
  elsewhere.Data.Store(2, 1, number);
  const std::shared_ptr<CCellule> label = EveryClassCellMaker().Make(TypeCellule::Texte);
  label->SetNom("a\rb\r\n");
  elsewhere.Data.Store(3, 1, label);
  std::stringstream document;
  ASSERT_TRUE(elsewhere.SaveTableau(document));
  ASSERT_TRUE(sheet.ReadTableau(document, EveryClassCellMaker()));
  ASSERT_EQ(TextsAt(1, 1), (std::vector<std::string>{"1\r2", "3\n4", "5\r\n6", "7"}));

  for (std::int64_t row = 1; row <= 3; ++row) {
    Select(1, row);
    EXPECT_FALSE(Run(Command::CellulesCopier));
    Select(2, row);
    EXPECT_FALSE(Run(Command::CellulesColler));
  }
  EXPECT_EQ(TextsAt(2, 1), (std::vector<std::string>{"1 2", "3 4", "5 6", "7"}));
  EXPECT_EQ(TextsAt(2, 2), std::vector<std::string>{"=1 +2"});
  ASSERT_NE(At(2, 3), nullptr);
  EXPECT_EQ(At(2, 3)->GetNom(), "a\rb\r\n");
}
