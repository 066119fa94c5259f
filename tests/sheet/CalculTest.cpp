#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "DocumentTestSupport.h"
#include "SheetTestCells.h"
#include "sheet/SheetCalculation.h"

namespace {

// The reading order of a 200 x 50 sheet: position k (from 0) is row k / 50 + 1, column k % 50 + 1.
std::int64_t RowOf(int k)
{
  return k / 50 + 1;
}
std::int64_t ColumnOf(int k)
{
  return k % 50 + 1;
}
// "A1", "AX200" ...
std::string Name(std::int64_t row, std::int64_t column)
{
  std::string letters;
  for (std::int64_t c = column; c > 0; c = (c - 1) / 26)
    letters.insert(letters.begin(), char('A' + (c - 1) % 26));
  return letters + std::to_string(row);
}

struct State
{
  bool calculated;
  bool failed;
  double value;
  friend bool operator==(const State&, const State&) = default;
};
std::ostream& operator<<(std::ostream& out, const State& s)
{
  return out << "(" << s.calculated << ", " << s.failed << ", " << s.value << ")";
}

class Calcul : public ::testing::Test
{
protected:
  void SetUp() override
  {
    sheet = MakeSheet();
    repaintConnection = sheet->RepaintRequested.Connect([this] { ++repaints; });
  }

  std::shared_ptr<CCellule> Put(std::int64_t row, std::int64_t column, const std::string& text)
  {
    auto cell = MakeNumber(text);
    sheet->Data.Store(row, column, cell);
    return cell;
  }

  State At(std::int64_t row, std::int64_t column, int parameter = 0) const
  {
    const auto& cell = sheet->Data.At(row, column);
    return {cell->bCalcul, cell->bError, cell->GetValNum(parameter)};
  }

  std::shared_ptr<CTableau> sheet;
  int repaints = 0;
  Connection repaintConnection;
};

const State Failed{false, true, 0};

} // namespace

TEST(CellStates, SettingATextLeavesTheCellNotCalculated)
{
  auto sheet = MakeSheet();
  auto cell = MakeNumber("=4*2");
  sheet->Data.Store(1, 1, cell);
  EXPECT_FALSE(cell->bCalcul || cell->bError);
  EXPECT_FALSE(sheet->CalculCell(1, 1));
  EXPECT_TRUE(cell->bCalcul && !cell->bError);
  cell->SetTEXT("1.2.3", 0);
  EXPECT_FALSE(cell->bCalcul || cell->bError);
  EXPECT_TRUE(sheet->CalculCell(1, 1));
  EXPECT_TRUE(!cell->bCalcul && cell->bError);
  cell->SetTEXT("1.2.3", 0); // the same text again still clears the flags
  EXPECT_FALSE(cell->bCalcul || cell->bError);
}

TEST_F(Calcul, CalculCellOnEachKindOfSlot)
{
  auto label = MakeLabel("x");
  label->bCalcul = false; // a text cell is never touched, whatever its flags
  sheet->Data.Store(1, 2, label);
  auto shape = std::make_shared<TestShape>(TypeCellule::Cube, 3);
  shape->SetTEXT("=1", 0);
  shape->SetTEXT("2+)", 1);
  shape->SetTEXT("A1*3", 2);
  sheet->Data.Store(1, 3, shape);
  Put(1, 1, "=5");

  struct Case
  {
    std::int64_t row, column;
    bool failed;
  };
  const Case cases[] = {{1, 4, false},  {1, 2, false}, {0, 0, false}, {201, 1, false},
                        {1, 51, false}, {1, 1, false}, {1, 3, true}};
  for (const Case& c : cases)
    EXPECT_EQ(sheet->CalculCell(c.row, c.column), c.failed) << c.row << "," << c.column;
  EXPECT_FALSE(label->bCalcul);
  EXPECT_FALSE(label->bError);
  EXPECT_EQ(At(1, 1), (State{true, false, 5}));
  // One bad parameter: 0 for it, the others calculated, the cell failed.
  EXPECT_EQ(At(1, 3, 0), (State{false, true, 1}));
  EXPECT_EQ(At(1, 3, 1), (State{false, true, 0}));
  EXPECT_EQ(At(1, 3, 2), (State{false, true, 15}));

  struct TextCase
  {
    std::string text;
    State expected;
  };
  // A text that fails after summing part of it (1 in =1+(2)3) still stores 0.
  const TextCase texts[] = {{"=5", {true, false, 5}}, {"==5", Failed},        {"=1+(2)3", Failed},
                            {"=", {true, false, 0}},  {"", {true, false, 0}}, {"= 2*3", {true, false, 6}}};
  for (const TextCase& t : texts) {
    Put(2, 1, t.text);
    sheet->CalculCell(2, 1);
    EXPECT_EQ(At(2, 1), t.expected) << t.text;
  }
  EXPECT_EQ(repaints, 0);
}

TEST_F(Calcul, CalculCellReadsWhatTheCellsHoldNow)
{
  auto b1 = Put(1, 2, "4");
  Put(1, 1, "=B1+1");
  EXPECT_FALSE(sheet->CalculCell(1, 1)); // B1, not calculated yet, is calculated first
  EXPECT_EQ(At(1, 2), (State{true, false, 4}));
  EXPECT_EQ(At(1, 1), (State{true, false, 5}));
  // A stale value is read as it stands while its cell counts as calculated.
  b1->SetValNum(40, 0);
  sheet->CalculCell(1, 1);
  EXPECT_EQ(At(1, 1).value, 41);
  // An edited cell is calculated again before it is read.
  b1->SetTEXT("6", 0);
  sheet->CalculCell(1, 1);
  EXPECT_EQ(At(1, 1).value, 7);
  // A failed cell is read as failed, not calculated again.
  b1->SetTEXT("1.2.3", 0);
  sheet->CalculCell(1, 2);
  b1->Text.Set(0, "8"); // as the palette writes a text: the flags wait for the next Calcul
  EXPECT_TRUE(sheet->CalculCell(1, 1));
  EXPECT_EQ(At(1, 2), Failed);
  EXPECT_EQ(repaints, 0);
}

// A sheet just read from a document has no cell calculated: a cell calculated on its own
// calculates first the cells it reads, and only those.
TEST(CalculCellOnAReadSheet, CalculatesFirstTheCellsItReadsAndOnlyThose)
{
  auto source = MakeSheet();
  const struct
  {
    const char* at;
    std::int64_t row, column;
    const char* text;
  } document[] = {
      {"B1", 1, 2, "20"},    {"C1", 1, 3, "=B1"},   {"A3", 3, 1, "=B3*2"}, {"B3", 3, 2, "=C3+1"},
      {"C3", 3, 3, "4"},     {"A5", 5, 1, "=A6"},   {"A6", 6, 1, "=A7+1"}, {"A7", 7, 1, "=A5"},
      {"D5", 5, 4, "1.2.3"}, {"E5", 5, 5, "=D5+1"}, {"E1", 1, 5, "7"},     {"F1", 1, 6, "=E1"},
  };
  for (const auto& cell : document)
    source->Data.Store(cell.row, cell.column, MakeNumber(cell.text));
  source->Calcul();
  const std::string bytes = SavedBytes(*source);

  struct Case
  {
    const char* text; // of a new cell at D4
    State expected;
    std::vector<const char*> calculated; // the cells read, calculated first
    std::vector<const char*> failed;     // the cells read, failed
  };
  const Case cases[] = {
      {"=C1", {true, false, 20}, {"B1", "C1"}, {}},
      {"=A3+1", {true, false, 11}, {"A3", "B3", "C3"}, {}}, // a chain against the reading order
      {"=(C1+A3)*2", {true, false, 60}, {"B1", "C1", "A3", "B3", "C3"}, {}},
      {"=A5", Failed, {}, {"A5", "A6", "A7"}},  // a cycle among cells not calculated yet
      {"=B1+E5", Failed, {"B1"}, {"D5", "E5"}}, // a bad text, and a read of it
      {"=D4", Failed, {}, {}},                  // the cell itself
      {"1.2.3", Failed, {}, {}},
      {"=Z99+B1", {true, false, 20}, {"B1"}, {}},
  };
  for (const Case& c : cases) {
    auto sheet = ReadBack(bytes);
    sheet->Data.Store(4, 4, MakeNumber(c.text));
    EXPECT_EQ(sheet->CalculCell(4, 4), c.expected.failed) << c.text;
    const auto& pasted = sheet->Data.At(4, 4);
    EXPECT_EQ((State{pasted->bCalcul, pasted->bError, pasted->GetValNum(0)}), c.expected) << c.text;
    for (const auto& cell : document) {
      const auto& read = sheet->Data.At(cell.row, cell.column);
      const bool calculated = std::ranges::count(c.calculated, std::string_view(cell.at)) > 0;
      const bool failed = std::ranges::count(c.failed, std::string_view(cell.at)) > 0;
      EXPECT_EQ(read->bCalcul, calculated) << c.text << " " << cell.at;
      EXPECT_EQ(read->bError, failed) << c.text << " " << cell.at;
    }
  }
}

// A chain far longer than a recursion could follow, in both directions, ends in its last cell.
TEST(CalculCellOnAReadSheet, LongChainsNeedNoDeepRecursion)
{
  const std::int64_t length = 100'000;
  for (bool down : {true, false}) {
    CTableau sheet;
    sheet.InitTableau(length, 1, 20, 80);
    // down: each row reads the next; else the one above, from the last row up.
    for (std::int64_t row = 1; row <= length; ++row) {
      const bool end = down ? row == length : row == 1;
      const std::int64_t next = down ? row + 1 : row - 1;
      sheet.Data.Store(row, 1, MakeNumber(end ? "1" : "=A" + std::to_string(next) + "+1"));
    }
    const std::int64_t top = down ? 1 : length;
    EXPECT_FALSE(sheet.CalculCell(top, 1)) << down;
    EXPECT_EQ(sheet.Data.At(top, 1)->GetValNum(0), double(length)) << down;
    const std::int64_t middle = length / 2;
    EXPECT_EQ(sheet.Data.At(middle, 1)->GetValNum(0), double(down ? length - middle + 1 : middle)) << down;
  }
}

TEST_F(Calcul, StaleValuesAreNotKept)
{
  auto c1 = Put(1, 3, "1");
  Put(5, 2, "=C1*2");
  Put(1, 1, "=B5");
  sheet->Calcul();
  EXPECT_EQ(At(5, 2).value, 2);
  EXPECT_EQ(At(1, 1).value, 2);
  c1->SetTEXT("3", 0);
  sheet->Calcul();
  EXPECT_EQ(At(5, 2), (State{true, false, 6}));
  EXPECT_EQ(At(1, 1), (State{true, false, 6}));
}

TEST_F(Calcul, ChainsResolveInOneCalculWhateverTheirDirection)
{
  // Each cell adds 1 to the next one in reading order (against it) or the previous one (along it).
  for (int length : {7, 50, 10000}) {
    for (bool against : {true, false}) {
      sheet->InitTableau(200, 50, 20, 80);
      for (int k = 0; k < length; ++k) {
        const int next = against ? k + 1 : k - 1;
        const bool end = against ? k == length - 1 : k == 0;
        Put(RowOf(k), ColumnOf(k), end ? "1" : "=" + Name(RowOf(next), ColumnOf(next)) + "+1");
      }
      sheet->Calcul();
      for (int k = 0; k < length; ++k) {
        const double expected = against ? length - k : k + 1;
        ASSERT_EQ(At(RowOf(k), ColumnOf(k)), (State{true, false, expected}))
            << length << " " << against << " " << k;
      }
    }
  }
}

TEST_F(Calcul, LongChainsGoOnFromWhereEachCellStopped)
{
  // A chain against the reading order, longer than the stack's first rooms, whose cells
  // stop in turn with nothing summed yet, with a sum, with a product, and inside a group;
  // it starts at a shape whose first parameter fails. Closed, the chain is a cycle.
  const std::vector<std::string> forms = {"={}+1", "=1+{}", "=2*{}/2+1", "=({}+1)", "={}*1+1", "=3-2+{}"};
  const int length = 9000;
  for (bool closed : {false, true}) {
    sheet->InitTableau(200, 50, 20, 80);
    auto shape = std::make_shared<TestShape>(TypeCellule::Cylindre, 2);
    shape->SetTEXT("1.2.3", 0);
    shape->SetTEXT("=" + Name(RowOf(1), ColumnOf(1)) + "+1", 1);
    sheet->Data.Store(RowOf(0), ColumnOf(0), shape);
    for (int k = 1; k < length; ++k) {
      std::string text = forms[static_cast<std::size_t>(k) % forms.size()];
      const int next = k == length - 1 ? 1 : k + 1;
      text.replace(text.find("{}"), 2, Name(RowOf(next), ColumnOf(next)));
      Put(RowOf(k), ColumnOf(k), k == length - 1 && !closed ? "1" : text);
    }
    sheet->Calcul();
    for (int k = 1; k < length; ++k) {
      ASSERT_EQ(At(RowOf(k), ColumnOf(k)), closed ? Failed : (State{true, false, double(length - k)}))
          << closed << " " << k;
    }
    EXPECT_EQ(At(RowOf(0), ColumnOf(0), 0), Failed) << closed;
    EXPECT_EQ(At(RowOf(0), ColumnOf(0), 1), closed ? Failed : (State{false, true, double(length)})) << closed;
  }
}

TEST_F(Calcul, AKeptStateServesAfterItIsMoved)
{
  // A chain against the reading order, longer than the stack's first chunk.
  const int length = 9000;
  for (int k = 0; k < length; ++k) {
    Put(RowOf(k), ColumnOf(k), k == length - 1 ? "1" : "=" + Name(RowOf(k + 1), ColumnOf(k + 1)) + "+1");
  }
  auto recalculate = [&](SheetCalculation::KeptState& room, const std::string& end) {
    room.order.clear(); // so that the chain waits again
    sheet->Data.At(RowOf(length - 1), ColumnOf(length - 1))->SetTEXT(end, 0);
    SheetCalculation(*sheet, &room).Calcul();
    return At(1, 1);
  };
  SheetCalculation::KeptState room;
  EXPECT_EQ(recalculate(room, "1"), (State{true, false, double(length)}));
  {
    SheetCalculation::KeptState moved(std::move(room));
    EXPECT_EQ(recalculate(moved, "2"), (State{true, false, double(length + 1)}));
  }
  // The state moved from holds nothing of what the other took, now gone.
  EXPECT_EQ(recalculate(room, "3"), (State{true, false, double(length + 2)}));
}

TEST_F(Calcul, CyclesAndTheirDependentsFail)
{
  Put(1, 1, "=A2");
  Put(2, 1, "=A1");
  Put(3, 1, "=A3+1"); // reads itself
  Put(1, 5, "=E3*2"); // a three-cell cycle met from its middle
  Put(3, 5, "=E2+1");
  Put(2, 5, "=E1");
  Put(4, 1, "=1+A1");     // depends on the cycle
  Put(4, 2, "=2+3");      // unrelated
  Put(1, 7, "=G2+G2+H1"); // reads one cell twice, and cells both sides
  Put(2, 7, "=H1*2");
  Put(1, 8, "=3");
  auto shape = std::make_shared<TestShape>(TypeCellule::Cylindre, 2);
  shape->SetTEXT("=E3", 0);
  shape->SetTEXT("=G1", 1);
  sheet->Data.Store(1, 4, shape);

  sheet->Calcul();
  for (auto [row, column] : {std::pair{1, 1}, {2, 1}, {3, 1}, {1, 5}, {2, 5}, {3, 5}, {4, 1}}) {
    EXPECT_EQ(At(row, column), Failed) << Name(row, column);
  }
  EXPECT_EQ(At(4, 2), (State{true, false, 5}));
  EXPECT_EQ(At(1, 7), (State{true, false, 15}));
  EXPECT_EQ(At(1, 4, 0), (State{false, true, 0}));
  EXPECT_EQ(At(1, 4, 1), (State{false, true, 15}));
  EXPECT_TRUE(sheet->bCalcul);
  EXPECT_EQ(repaints, 1);
}

TEST_F(Calcul, DependentsOfAFailedCellFail)
{
  Put(1, 1, "=B1*2"); // reads a failed cell later in reading order
  Put(1, 2, "1.2.3");
  Put(1, 3, "=B1+1");
  Put(1, 4, "=C1"); // one step further
  Put(1, 5, "=5");
  sheet->Calcul();
  for (int column = 1; column <= 4; ++column)
    EXPECT_EQ(At(1, column), Failed) << column;
  EXPECT_EQ(At(1, 5), (State{true, false, 5}));

  // Mended, the whole chain comes back.
  sheet->Data.At(1, 2)->SetTEXT("1.5", 0);
  sheet->Calcul();
  EXPECT_EQ(At(1, 4), (State{true, false, 2.5}));
  EXPECT_EQ(At(1, 1), (State{true, false, 3}));
}

TEST_F(Calcul, TextCellsAndEmptySheets)
{
  // Text cells keep their flags whatever they are: a label read from a document (not
  // calculated) and a new one (calculated from birth).
  auto read = MakeLabel("titre");
  read->bCalcul = false;
  sheet->Data.Store(1, 1, read);
  auto fresh = MakeLabel("neuf");
  sheet->Data.Store(2, 1, fresh);
  Put(1, 2, "=A1+A2+A9+1"); // labels and an empty slot read as 0
  sheet->Calcul();
  sheet->CalculCell(2, 1);
  EXPECT_FALSE(read->bCalcul || read->bError);
  EXPECT_TRUE(fresh->bCalcul && !fresh->bError);
  EXPECT_EQ(At(1, 2), (State{true, false, 1}));

  CTableau unsized;
  unsized.Calcul();
  EXPECT_TRUE(unsized.bCalcul);
}
