#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SheetTestCells.h"

namespace {

const std::string kE = "\xC3\xA9";        // é, two bytes
const std::string kEuro = "\xE2\x82\xAC"; // €, three bytes

// A saved, calculated sheet with a label at A1 (row 1, column 1), a number at B1 and a
// shape at C1, and every change it tells recorded.
class SheetEdits : public testing::Test
{
protected:
  SheetEdits()
  {
    sheet->Data.Store(1, 1, label);
    sheet->Data.Store(1, 2, number);
    sheet->Data.Store(1, 3, shape);
    sheet->Calcul();
    sheet->Modif = false;
    changes = sheet->Changed.Connect([this](const SheetChange& change) { told.push_back(change); });
  }

  std::shared_ptr<CTableau> sheet = MakeSheet(20, 10);
  std::shared_ptr<CCelText> label = MakeLabel("titre");
  std::shared_ptr<CCelNum> number = MakeNumber("=2*3");
  std::shared_ptr<TestShape> shape = std::make_shared<TestShape>();
  std::vector<SheetChange> told;
  Connection changes;
};

using What = SheetChange::What;

} // namespace

// Every edit leaves the document modified and tells once what changed; all but the
// display options leave the sheet to be calculated again.
TEST_F(SheetEdits, EachEditSetsTheFlagsAndTellsOnce)
{
  const struct
  {
    const char* name;
    std::function<bool(CTableau&)> edit;
    SheetChange change;
    bool calculated;
  } cases[] = {
      {"store",
       [](CTableau& s) { return s.StoreCell(4, 5, MakeLabel("x")); },
       {What::CellReplaced, 4, 5},
       false},
      {"store calculated",
       [](CTableau& s) {
         return s.StoreCalculatedCell(1, 1, MakeNumber("1")) == CTableau::StoredCell::Calculated;
       },
       {What::CellReplaced, 1, 1},
       false},
      {"empty", [](CTableau& s) { return s.EmptyCell(1, 3); }, {What::CellReplaced, 1, 3}, false},
      {"empty an empty slot",
       [](CTableau& s) { return s.EmptyCell(9, 9); },
       {What::CellReplaced, 9, 9},
       false},
      {"label", [](CTableau& s) { return s.SetLabel(4, 5, "nom"); }, {What::Label, 4, 5}, false},
      {"parameter text",
       [](CTableau& s) { return s.SetParameterText(1, 2, 0, "=4"); },
       {What::ParameterText, 1, 2},
       false},
      {"parameter text only",
       [this](CTableau& s) { return s.SetParameterTextOnly(*shape, 2, "=A1"); },
       {What::ParameterText, 0, 0},
       false},
      {"display options",
       [](CTableau& s) {
         s.SetDisplayOptions({120, 30, 0, 1, 1});
         return true;
       },
       {What::Layout, 0, 0},
       true},
  };
  for (const auto& c : cases) {
    sheet->Modif = false;
    sheet->bCalcul = true;
    told.clear();
    EXPECT_TRUE(c.edit(*sheet)) << c.name;
    EXPECT_TRUE(sheet->Modif) << c.name;
    EXPECT_EQ(sheet->bCalcul, c.calculated) << c.name;
    EXPECT_EQ(told, std::vector<SheetChange>{c.change}) << c.name;
  }
  EXPECT_EQ(sheet->LargColonnes, 120);
  EXPECT_EQ(sheet->HautRangees, 30);
  EXPECT_EQ((std::vector<std::int64_t>{sheet->AffContour, sheet->AffSurface, sheet->AffSurfGris}),
            (std::vector<std::int64_t>{0, 1, 1}));
}

// A position outside the grid, an empty slot to change, or a parameter the cell lacks: the
// sheet stays as it was, unmodified and silent.
TEST_F(SheetEdits, EditsThatFindNothingToChangeAreRefused)
{
  const std::int64_t beyondRow = sheet->NbRangees + 1;
  const std::int64_t beyondColumn = sheet->NbColonnes + 1;
  const struct
  {
    const char* name;
    std::function<bool(CTableau&)> edit;
  } cases[] = {
      {"store beyond the last row", [&](CTableau& s) { return s.StoreCell(beyondRow, 1, MakeLabel("x")); }},
      {"store beyond the last column",
       [&](CTableau& s) { return s.StoreCell(1, beyondColumn, MakeLabel("x")); }},
      {"store at row 0", [](CTableau& s) { return s.StoreCell(0, 1, MakeLabel("x")); }},
      {"store calculated beyond",
       [&](CTableau& s) {
         return s.StoreCalculatedCell(1, beyondColumn, MakeNumber("1")) != CTableau::StoredCell::Refused;
       }},
      {"empty beyond", [&](CTableau& s) { return s.EmptyCell(beyondRow, beyondColumn); }},
      {"empty at column 0", [](CTableau& s) { return s.EmptyCell(1, 0); }},
      {"label beyond", [&](CTableau& s) { return s.SetLabel(1, beyondColumn, "x"); }},
      {"label of an empty slot", [](CTableau& s) { return s.SetLabel(5, 5, "x"); }},
      {"parameter text beyond", [&](CTableau& s) { return s.SetParameterText(beyondRow, 2, 0, "1"); }},
      {"parameter text of an empty slot", [](CTableau& s) { return s.SetParameterText(5, 5, 0, "1"); }},
      {"parameter a number lacks", [](CTableau& s) { return s.SetParameterText(1, 2, 1, "1"); }},
      {"negative parameter", [](CTableau& s) { return s.SetParameterText(1, 3, -1, "1"); }},
      {"parameter a shape lacks", [this](CTableau& s) { return s.SetParameterTextOnly(*shape, 3, "1"); }},
      {"heading row's index", [this](CTableau& s) { return s.SetParameterTextOnly(*shape, -1, "1"); }},
  };
  for (const auto& c : cases)
    EXPECT_FALSE(c.edit(*sheet)) << c.name;
  EXPECT_FALSE(sheet->Modif);
  EXPECT_TRUE(sheet->bCalcul);
  EXPECT_TRUE(told.empty());
  EXPECT_EQ(sheet->Data.At(1, 1), label);
  EXPECT_EQ(label->GetNom(), "titre");
  EXPECT_EQ(number->GetText(0), "=2*3");
  EXPECT_EQ(shape->GetText(3), "");
  int cells = 0;
  sheet->Data.ForEachCell([&](std::int64_t, std::int64_t, const std::shared_ptr<CCellule>&) { ++cells; });
  EXPECT_EQ(cells, 3);
}

// A text set through SetTEXT waits for its cell's calculation; the palette's raw write
// changes the text alone, the cell keeping its values and flags until the sheet's next
// calculation.
TEST_F(SheetEdits, ParameterTextResetsTheCellsFlagsButTheRawWriteKeepsThem)
{
  ASSERT_TRUE(number->bCalcul);
  number->bError = true;
  ASSERT_TRUE(sheet->SetParameterText(1, 2, 0, "=7"));
  EXPECT_EQ(number->GetText(0), "=7");
  EXPECT_FALSE(number->bCalcul);
  EXPECT_FALSE(number->bError);
  EXPECT_EQ(number->GetValNum(0), 6.0);

  shape->bCalcul = true;
  shape->bError = true;
  shape->SetValNum(4.5, 1);
  ASSERT_TRUE(sheet->SetParameterTextOnly(*shape, 1, "=B1"));
  EXPECT_EQ(shape->GetText(1), "=B1");
  EXPECT_TRUE(shape->bCalcul);
  EXPECT_TRUE(shape->bError);
  EXPECT_EQ(shape->GetValNum(1), 4.5);

  // The same text again is no edit: an editor closed without a change.
  sheet->Modif = false;
  told.clear();
  EXPECT_FALSE(sheet->SetParameterTextOnly(*shape, 1, "=B1"));
  EXPECT_FALSE(sheet->Modif);
  EXPECT_TRUE(told.empty());
}

// The palette may go on listing a shape that has left the sheet: its edit still reaches
// that cell and marks the sheet of the selection.
TEST_F(SheetEdits, RawWriteReachesACellThatLeftTheSheet)
{
  ASSERT_TRUE(sheet->StoreCell(1, 3, MakeNumber("1")));
  sheet->Modif = false;
  ASSERT_TRUE(sheet->SetParameterTextOnly(*shape, 0, "9"));
  EXPECT_EQ(shape->GetText(0), "9");
  EXPECT_TRUE(sheet->Modif);
  EXPECT_EQ(sheet->Data.At(1, 3)->GetText(0), "1");
}

// Listeners hear of a cell stored and calculated on its own once its values are there;
// the calculation's failure goes back to the caller, whose message it is.
TEST_F(SheetEdits, StoredCellIsCalculatedBeforeListenersHearOfIt)
{
  std::vector<double> seen;
  Connection watch = sheet->Changed.Connect([&](const SheetChange& change) {
    seen.push_back(sheet->Data.At(change.row, change.column)->GetValNum(0));
  });
  EXPECT_EQ(sheet->StoreCalculatedCell(3, 1, MakeNumber("=B1+1")), CTableau::StoredCell::Calculated);
  EXPECT_EQ(sheet->StoreCalculatedCell(3, 2, MakeNumber("1.2.3")), CTableau::StoredCell::Failed);
  EXPECT_EQ(seen, (std::vector<double>{7.0, 0.0}));
  EXPECT_TRUE(sheet->Data.At(3, 2)->bError);
  // Only the stored cell: the rest of the sheet waits for the next whole calculation.
  EXPECT_FALSE(sheet->bCalcul);
}

// Whatever a window hands the sheet, it keeps no more than a document stores: 255 bytes,
// never part of a character.
TEST_F(SheetEdits, TextsAreCutAtTheLastWholeCharacterWithin255Bytes)
{
  const struct
  {
    std::string text;
    std::string kept;
  } texts[] = {
      {std::string(255, 'a'), std::string(255, 'a')},
      {std::string(256, 'a'), std::string(255, 'a')},
      {std::string(254, 'a') + kE, std::string(254, 'a')},            // é straddles the limit
      {std::string(253, 'a') + kE + "z", std::string(253, 'a') + kE}, // é ends at it
      {std::string(253, 'a') + kEuro, std::string(253, 'a')},
      {std::string(254, 'a') + kEuro, std::string(254, 'a')},
      {std::string(252, 'a') + kEuro + "z", std::string(252, 'a') + kEuro},
  };
  for (const auto& t : texts) {
    const std::size_t bytes = t.text.size();
    auto stored = std::make_shared<TestShape>();
    stored->Nom = t.text;
    stored->Text.Set(0, t.text);
    ASSERT_TRUE(sheet->StoreCell(2, 1, stored));
    EXPECT_EQ(stored->Nom, t.kept) << "stored label, " << bytes;
    EXPECT_EQ(stored->GetText(0), t.kept) << "stored parameter, " << bytes;

    ASSERT_TRUE(sheet->StoreCalculatedCell(2, 2, MakeNumber(t.text)) != CTableau::StoredCell::Refused);
    EXPECT_EQ(sheet->Data.At(2, 2)->GetText(0), t.kept) << "stored and calculated, " << bytes;

    ASSERT_TRUE(sheet->SetLabel(1, 1, t.text));
    EXPECT_EQ(label->GetNom(), t.kept) << "label, " << bytes;
    ASSERT_TRUE(sheet->SetParameterText(1, 2, 0, t.text));
    EXPECT_EQ(number->GetText(0), t.kept) << "parameter text, " << bytes;
    sheet->SetParameterTextOnly(*shape, 2, t.text);
    EXPECT_EQ(shape->GetText(2), t.kept) << "raw parameter text, " << bytes;
  }
}
