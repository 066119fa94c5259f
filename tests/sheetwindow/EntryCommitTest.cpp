#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "shapes/CCelCube.h"
#include "sheet/CCelNum.h"
#include "sheet/CCelText.h"
#include "sheet/CTableau.h"
#include "sheetwindow/EntryCommit.h"

namespace {

enum class Kind { None, Text, Number, Shape };

std::shared_ptr<CCellule> MakeCell(Kind kind)
{
  switch (kind) {
  case Kind::Text: {
    auto cell = std::make_shared<CCelText>();
    cell->SetNom("ancien");
    return cell;
  }
  case Kind::Number: {
    auto cell = std::make_shared<CCelNum>();
    cell->SetTEXT("7", 0);
    return cell;
  }
  case Kind::Shape: {
    auto cell = std::make_shared<CCelCube>();
    cell->SetTEXT("3", 0);
    cell->SetNom("boite");
    return cell;
  }
  case Kind::None:
    break;
  }
  return nullptr;
}

const char* Name(Kind kind)
{
  static const char* const names[] = {"empty", "text", "number", "shape"};
  return names[static_cast<int>(kind)];
}

} // namespace

// Every kind of current cell with every kind of entry: a number or formula goes into a number
// cell (the same one when there is one), anything else into a label (the shape keeps its
// parameters and takes the label as its name). Texts are stored exactly as typed.
TEST(EntryCommit, OutcomeByCurrentCellAndEntry)
{
  const struct
  {
    const char* entry;
    bool numeric;
  } entries[] = {{"", false},
                 {"-5", false},
                 {"+5", false},
                 {" 5", false},
                 {".5", false},
                 {"12abc", true},
                 {"=A1+1", true},
                 {"abc", false},
                 {"0", true},
                 {"9 ", true},
                 {"\xc3\xa9t\xc3\xa9", false}};
  for (Kind kind : {Kind::None, Kind::Text, Kind::Number, Kind::Shape}) {
    for (const auto& e : entries) {
      SCOPED_TRACE(std::string(Name(kind)) + " cell, entry \"" + e.entry + "\"");
      auto sheet = std::make_shared<CTableau>();
      sheet->InitTableau(10, 5, 20, 80);
      sheet->xCell = 2;
      sheet->yCell = 3;
      const std::shared_ptr<CCellule> old = MakeCell(kind);
      sheet->Data.Store(3, 2, old);
      sheet->bCalcul = true;

      const EntryCommit::Outcome outcome = EntryCommit::Commit(*sheet, e.entry);

      const std::shared_ptr<CCellule>& cell = sheet->Data.At(3, 2);
      ASSERT_NE(cell, nullptr);
      const bool keeps =
          (kind == Kind::Number && e.numeric) || ((kind == Kind::Text || kind == Kind::Shape) && !e.numeric);
      EXPECT_EQ(cell == old, keeps);
      EXPECT_EQ(outcome, keeps ? EntryCommit::Outcome::SameCell : EntryCommit::Outcome::ReplacedCell);
      if (e.numeric) {
        EXPECT_EQ(cell->GetType(), TypeCellule::Nombre);
        EXPECT_EQ(cell->GetText(0), e.entry);
        EXPECT_FALSE(cell->bCalcul);
      } else if (kind == Kind::Shape) {
        EXPECT_EQ(cell->GetType(), TypeCellule::Cube);
        EXPECT_EQ(cell->GetNom(), e.entry);
        EXPECT_EQ(cell->GetText(0), "3") << "the parameters stay";
      } else {
        EXPECT_EQ(cell->GetType(), TypeCellule::Texte);
        EXPECT_EQ(cell->GetNom(), e.entry);
      }
      EXPECT_TRUE(sheet->Modif);
      EXPECT_FALSE(sheet->bCalcul);
    }
  }
}

// With no current cell in the grid (none, or past the last column or row), a commit reads
// and writes nothing and leaves the sheet as it was.
TEST(EntryCommit, NoCurrentCellInTheGridChangesNothing)
{
  const struct
  {
    std::int64_t column, row;
  } places[] = {{0, 0}, {0, 3}, {2, 0}, {6, 3}, {2, 11}, {-1, -1}, {100000, 1000000}};
  for (const auto& at : places) {
    SCOPED_TRACE(std::to_string(at.column) + ", " + std::to_string(at.row));
    CTableau sheet;
    sheet.InitTableau(10, 5, 20, 80);
    sheet.xCell = at.column;
    sheet.yCell = at.row;
    sheet.bCalcul = true;
    EXPECT_EQ(EntryCommit::Commit(sheet, "12"), EntryCommit::Outcome::Nothing);
    EXPECT_FALSE(sheet.Modif);
    EXPECT_TRUE(sheet.bCalcul);
    int cells = 0;
    sheet.Data.ForEachCell([&cells](auto, auto, const auto&) { ++cells; });
    EXPECT_EQ(cells, 0);
  }
}
