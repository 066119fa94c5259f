/*
 * Tests CTableau as a model with no window: sizing and reset, the bounded grid in Data, hit
 * testing, keyboard moves of the current cell, handing cells to the palette, signal connections
 * and the bounds from ScanMinMax. The SheetModel fixture connects to ClickCell, RepaintRequested
 * and GetCell in SetUp and records every emission, so tests compare those records with what should
 * have fired. Its connections stay held until the fixture is destroyed. The cases assume MakeSheet
 * gives 200 rows and 50 columns of 80-by-20-pixel cells. Tests that need no listeners build a bare
 * CTableau.
 */
#include <gtest/gtest.h>
#include <limits>
#include <utility>
#include <vector>

#include "SheetTestCells.h"

namespace {

// Column comes first, in ClickCell's argument order, and the defaulted equality lets whole vectors
// of clicks be compared.
struct Click
{
  std::int64_t column;
  std::int64_t row;
  friend bool operator==(const Click&, const Click&) = default;
};

class SheetModel : public ::testing::Test
{
protected:
  void SetUp() override
  {
    sheet = MakeSheet();
    // The returned Connection must be kept: a listener stays attached only while its connection is
    // held.
    clickConnection = sheet->ClickCell.Connect([this](std::int64_t column, std::int64_t row) {
      clicks.push_back({column, row});
    });
    repaintConnection = sheet->RepaintRequested.Connect([this] { ++repaints; });
    getCellConnection =
        sheet->GetCell.Connect([this](std::shared_ptr<CCellule> cell, std::shared_ptr<CTableau> owner) {
          // Both the handed cell, which can be null, and the owning sheet are kept, so tests can
          // check each one.
          handed.emplace_back(std::move(cell), std::move(owner));
        });
  }

  std::shared_ptr<CTableau> sheet;
  std::vector<Click> clicks;
  int repaints = 0;
  std::vector<std::pair<std::shared_ptr<CCellule>, std::shared_ptr<CTableau>>> handed;
  Connection clickConnection;
  Connection repaintConnection;
  Connection getCellConnection;
};

} // namespace

TEST(SheetModelState, NewSheetIsEmptyUntilSized)
{
  CTableau sheet;
  EXPECT_EQ(sheet.NbRangees, 0);
  EXPECT_EQ(sheet.NbColonnes, 0);
  EXPECT_EQ(sheet.xCell, 0);
  EXPECT_EQ(sheet.yCell, 0);
  EXPECT_FALSE(sheet.Modif);
  EXPECT_FALSE(sheet.bCalcul);
  EXPECT_EQ(sheet.Data.At(1, 1), nullptr);
  // No handler attached: a click and an edit are harmless.
  EXPECT_FALSE(sheet.Event_MouseDown(10, 10));
  sheet.EditCell(1, 1);
}

TEST_F(SheetModel, InitTableauResetsEverythingButTheCalculationFlag)
{
  sheet->Data.Store(3, 4, MakeNumber("5"));
  sheet->Xpos = 160;
  sheet->Ypos = 40;
  sheet->xCell = 7;
  sheet->yCell = 9;
  sheet->Modif = true;
  sheet->bCalcul = true;
  sheet->Xmaxi = 5;
  sheet->AffContour = 0;
  sheet->SensLectVerti = -1;

  // The arguments are rows, columns, row height, then column width, as the checks below trace (10,
  // 5, 25, 60). Modif is cleared and cells are dropped, but bCalcul keeps its earlier true. The
  // display options return to 1 and no repaint is asked for.
  sheet->InitTableau(10, 5, 25, 60);
  EXPECT_EQ(sheet->NbRangees, 10);
  EXPECT_EQ(sheet->NbColonnes, 5);
  EXPECT_EQ(sheet->HautRangees, 25);
  EXPECT_EQ(sheet->LargColonnes, 60);
  EXPECT_EQ(sheet->Xpos, 0);
  EXPECT_EQ(sheet->Ypos, 0);
  EXPECT_EQ(sheet->xCell, 1);
  EXPECT_EQ(sheet->yCell, 1);
  EXPECT_FALSE(sheet->Modif);
  EXPECT_TRUE(sheet->bCalcul);
  EXPECT_EQ(sheet->Xmaxi, 0.0);
  EXPECT_EQ(sheet->Data.At(3, 4), nullptr);
  for (std::int64_t option : {sheet->SensLectHori, sheet->SensLectVerti, sheet->AffContour, sheet->AffSurface,
                              sheet->AffSurfGris}) {
    EXPECT_EQ(option, 1);
  }
  EXPECT_EQ(repaints, 0);
}

TEST_F(SheetModel, InitTableauKeepsCountsWithinTheGridsBounds)
{
  // A negative row count clamps to 0 and one column too many clamps to kMaxColumns. With 0 rows
  // even (1,1) lies outside, so Store refuses it.
  sheet->InitTableau(-5, CellGrid::kMaxColumns + 1, 20, 80);
  EXPECT_EQ(sheet->NbRangees, 0);
  EXPECT_EQ(sheet->NbColonnes, CellGrid::kMaxColumns);
  EXPECT_FALSE(sheet->Data.Store(1, 1, MakeNumber("1")));
}

TEST_F(SheetModel, GridAccessIsCheckedAtEveryEdge)
{
  auto cell = MakeNumber("1");
  struct Case
  {
    std::int64_t row, column;
    bool inside;
  };
  // Both ends of 200 rows by 50 columns are tried, plus row or column 0, one past either edge and
  // the int64 extremes. Store and At must agree on every one.
  const Case cases[] = {
      {1, 1, true},   {200, 50, true}, {0, 1, false},         {1, 0, false},         {201, 1, false},
      {1, 51, false}, {-1, -1, false}, {INT64_MAX, 1, false}, {1, INT64_MIN, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sheet->Data.Store(c.row, c.column, cell), c.inside) << c.row << "," << c.column;
    EXPECT_EQ(sheet->Data.At(c.row, c.column) == cell, c.inside) << c.row << "," << c.column;
  }
  // Only (1,1) and (200,50) were accepted, and both hold the same cell.
  EXPECT_EQ(sheet->Data.Count(), 2);
  sheet->Data.Store(1, 1, MakeNumber("2")); // a slot taken again holds one cell still
  EXPECT_EQ(sheet->Data.Count(), 2);
  // Storing none empties the slot and releases the cell.
  std::weak_ptr<CCellule> watch = cell;
  cell.reset();
  sheet->Data.Store(1, 1, nullptr);
  sheet->Data.Store(200, 50, nullptr);
  sheet->Data.Store(100, 1, nullptr); // already empty
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(sheet->Data.Count(), 0);
  sheet->Data.Store(5, 5, MakeNumber("3"));
  // Resizing also empties the grid.
  sheet->InitTableau(10, 10, 20, 80);
  EXPECT_EQ(sheet->Data.Count(), 0);
}

// Cells are stored out of order and must come back row by row, left to right: (1,2), then (1,50),
// then (3,1).
TEST_F(SheetModel, CellsAreVisitedInReadingOrder)
{
  sheet->Data.Store(3, 1, MakeNumber("c"));
  sheet->Data.Store(1, 50, MakeNumber("b"));
  sheet->Data.Store(1, 2, MakeNumber("a"));
  std::vector<std::string> order;
  sheet->Data.ForEachCell([&order](std::int64_t, std::int64_t, const std::shared_ptr<CCellule>& cell) {
    order.push_back(cell->GetText(0));
  });
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(SheetModel, HitTest)
{
  struct Case
  {
    std::int64_t xpos, ypos, x, y;
    Click expected;
  };
  // The cases fit column = (x + Xpos) / 80 + 1 and row = (y + Ypos) / 20 + 1. So x 79 gives column
  // 1, x 80 gives 2, and Xpos 40 with x 40 gives 80/80+1 = 2. A click at (4000,4000) lands at
  // column 51, row 201, past the grid, and is still reported.
  const Case cases[] = {
      {0, 0, 0, 0, {1, 1}},
      {0, 0, 79, 19, {1, 1}},
      {0, 0, 80, 20, {2, 2}},
      {40, 0, 39, 0, {1, 1}},
      {40, 0, 40, 0, {2, 1}},
      {0, 20, 0, 0, {1, 2}},
      // Right of the last column and below the last row: reported as they are.
      {0, 0, 4000, 4000, {51, 201}},
      {0, 0, 4080, 0, {52, 1}},
  };
  for (const Case& c : cases) {
    sheet->Xpos = c.xpos;
    sheet->Ypos = c.ypos;
    clicks.clear();
    // Every click returns false, sets the current cell and emits one ClickCell; the check after
    // the loop expects one repaint per click.
    EXPECT_FALSE(sheet->Event_MouseDown(c.x, c.y));
    EXPECT_EQ(sheet->xCell, c.expected.column) << c.x;
    EXPECT_EQ(sheet->yCell, c.expected.row) << c.y;
    EXPECT_EQ(clicks, std::vector<Click>{c.expected});
  }
  EXPECT_EQ(repaints, static_cast<int>(std::size(cases)));
}

TEST_F(SheetModel, HitTestNeverDividesByASizeBelowOne)
{
  struct Case
  {
    std::int64_t width, height, xpos;
    Click expected;
  };
  // A width or height below 1 counts as 1, so (10,5) gives column 11, row 6. A huge size puts
  // every click in the first cell. A huge Xpos still gives a bounded column.
  const Case cases[] = {
      {0, 0, 0, {11, 6}},     // a size of 0 counts as 1 pixel
      {-80, -20, 0, {11, 6}}, // so does a negative one
      {INT64_MAX, INT64_MAX, 0, {1, 1}},
      {80, 20, INT64_MAX, {56294995342132, 1}}, // offsets are bounded, so is the column
  };
  for (const Case& c : cases) {
    sheet->LargColonnes = c.width;
    sheet->HautRangees = c.height;
    sheet->Xpos = c.xpos;
    sheet->Event_MouseDown(10, 5);
    EXPECT_EQ((Click{sheet->xCell, sheet->yCell}), c.expected) << c.width;
  }
  sheet->LargColonnes = 1;
  sheet->Xpos = 0;
  // At the extreme coordinates the column stays positive and the row negative, so neither wraps
  // its sign.
  sheet->Event_MouseDown(INT64_MAX, INT64_MIN);
  EXPECT_GT(sheet->xCell, 0);
  EXPECT_LT(sheet->yCell, 0);
}

TEST_F(SheetModel, MovesWrapAtTheEdges)
{
  // Next and Prev step along a row and carry into the neighbouring row; Down and Up wrap within
  // the column.
  enum Move { Next, Down, Prev, Up };
  struct Case
  {
    Click from;
    Move move;
    Click to;
  };
  // Next from column 50 goes to column 1 of the next row, and from the last cell back to (1,1).
  // Prev from (1,1) goes to (50,200). Down from row 200 goes to row 1, and Up from row 1 goes to
  // row 200.
  const Case cases[] = {
      {{1, 1}, Next, {2, 1}},
      {{50, 1}, Next, {1, 2}},
      {{50, 200}, Next, {1, 1}},
      {{3, 200}, Down, {3, 1}},
      {{3, 5}, Down, {3, 6}},
      {{2, 1}, Prev, {1, 1}},
      {{1, 1}, Prev, {50, 200}},
      {{1, 7}, Prev, {50, 6}},
      {{3, 1}, Up, {3, 200}},
      // Beyond the last column after a click there: Next goes to the next row, Prev
      // moves left and stays beyond the sheet.
      {{60, 4}, Next, {1, 5}},
      {{60, 4}, Prev, {59, 4}},
      {{51, 4}, Prev, {50, 4}},
  };
  for (const Case& c : cases) {
    sheet->xCell = c.from.column;
    sheet->yCell = c.from.row;
    switch (c.move) {
    case Next:
      sheet->NextColonne();
      break;
    case Down:
      sheet->NextRangee();
      break;
    case Prev:
      sheet->PrecColonne();
      break;
    case Up:
      sheet->PrecRangee();
      break;
    }
    EXPECT_EQ((Click{sheet->xCell, sheet->yCell}), c.to)
        << c.from.column << "," << c.from.row << " " << c.move;
  }
  // Moves change only xCell and yCell: they ask for no repaint and emit no click.
  EXPECT_EQ(repaints, 0);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(SheetModel, EditCellHandsOnlyShapesToThePalette)
{
  auto box = std::make_shared<TestShape>(TypeCellule::Cube);
  auto point = std::make_shared<TestShape>(TypeCellule::Point);
  sheet->Data.Store(1, 1, MakeNumber("3"));
  sheet->Data.Store(1, 2, MakeLabel("x"));
  sheet->Data.Store(1, 3, box);
  sheet->Data.Store(1, 4, point);
  struct Case
  {
    std::int64_t column, row;
    std::shared_ptr<CCellule> expected;
  };
  // Only the Cube and Point shapes come back. A number, a label, an empty slot or an outside
  // position hands null, yet GetCell fires once each time with the sheet as owner.
  const Case cases[] = {
      {1, 1, nullptr}, {2, 1, nullptr}, {3, 1, box},      {4, 1, point},
      {5, 1, nullptr}, {0, 0, nullptr}, {51, 1, nullptr}, {3, 201, nullptr},
  };
  for (const Case& c : cases) {
    handed.clear();
    sheet->EditCell(c.column, c.row);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].first, c.expected) << c.column << "," << c.row;
    EXPECT_EQ(handed[0].second, sheet);
  }
}

// A sheet outlives its window: once a listener has dropped its connection, clicks, repaints
// and selections of the sheet reach it no more, while the other listeners still hear them.
TEST_F(SheetModel, EventsReachOnlyListenersThatStillHoldTheirConnection)
{
  int windowRepaints = 0;
  int windowClicks = 0;
  {
    Connection repaint = sheet->RepaintRequested.Connect([&] { ++windowRepaints; });
    Connection click = sheet->ClickCell.Connect([&](std::int64_t, std::int64_t) { ++windowClicks; });
    // Calcul asks for one repaint and the click for another, hence 2.
    sheet->Calcul();
    sheet->Event_MouseDown(5, 5);
    EXPECT_EQ(windowRepaints, 2);
    EXPECT_EQ(windowClicks, 1);
  }
  // Leaving the scope destroyed the window's two connections. Their counts must stay put while the
  // fixture's listener still counts both repaints.
  repaints = 0;
  sheet->Calcul();
  sheet->Event_MouseDown(5, 5);
  EXPECT_EQ(windowRepaints, 2) << "the window's connections went with it";
  EXPECT_EQ(windowClicks, 1);
  EXPECT_EQ(repaints, 2) << "the other listener still hears the sheet";

  // Disconnect detaches the listener while its Connection object still exists.
  getCellConnection.Disconnect();
  handed.clear();
  sheet->EditCell(1, 1);
  EXPECT_TRUE(handed.empty());
}

TEST_F(SheetModel, ScanMinMaxAlwaysTakesInTheOrigin)
{
  sheet->Data.Store(1, 1, MakeNumber("3"));
  sheet->Data.Store(1, 2, MakeLabel("x"));
  // The 99 shows the bounds are recomputed. With only a number and a label stored, all six bounds
  // stay at the origin.
  sheet->Xmaxi = 99;
  sheet->ScanMinMax();
  EXPECT_EQ((std::vector<double>{sheet->Xmini, sheet->Xmaxi, sheet->Ymini, sheet->Ymaxi, sheet->Zmini,
                                 sheet->Zmaxi}),
            std::vector<double>(6, 0.0));

  auto shape = std::make_shared<TestShape>();
  shape->box = {2, 5, -1, 3, 4, 6};
  auto other = std::make_shared<TestShape>();
  other->box = {-7, 1, 0, 8, 0, 0};
  sheet->Data.Store(10, 10, shape);
  sheet->Data.Store(200, 50, other);
  // The bounds merge both boxes and the origin: X runs from -7 to 5, Y from -1 to 8, Z from 0 to
  // 6.
  sheet->ScanMinMax();
  EXPECT_EQ((std::vector<double>{sheet->Xmini, sheet->Xmaxi, sheet->Ymini, sheet->Ymaxi, sheet->Zmini,
                                 sheet->Zmaxi}),
            (std::vector<double>{-7, 5, -1, 8, 0, 6}));
}

// The scene reaches as far as its farthest drawable shape; a shape the view leaves out, however far
// it says it reaches, and text and number cells take no part.
TEST_F(SheetModel, ScanMinMaxTakesTheFarthestReachOfTheShapesTheViewDraws)
{
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  auto shapeAt = [](double reach, double x) {
    auto shape = std::make_shared<TestShape>();
    shape->box = {x, x, 0, 0, 0, 0};
    shape->reach = reach;
    return shape;
  };
  // With no shape to draw, the preset 99 must be replaced by 0.
  sheet->SceneReach = 99;
  sheet->Data.Store(1, 1, MakeNumber("3"));
  sheet->Data.Store(1, 2, MakeLabel("x"));
  sheet->ScanMinMax();
  EXPECT_EQ(sheet->SceneReach, 0);

  sheet->Data.Store(2, 1, shapeAt(12, 10));
  sheet->Data.Store(200, 50, shapeAt(7, -5));
  auto undrawable = shapeAt(1e9, 1);
  undrawable->SetValNum(nan, 0);
  sheet->Data.Store(3, 1, undrawable);
  // The shape holding NaN and the one just past kDrawingRange are skipped despite their larger
  // reach. That leaves the maximum of 12 and 7, and removing the 12 leaves 7.
  sheet->Data.Store(3, 2, shapeAt(1e16, ValeursMinMax::kDrawingRange * 1.01));
  sheet->ScanMinMax();
  EXPECT_EQ(sheet->SceneReach, 12);

  sheet->Data.Store(2, 1, nullptr);
  sheet->ScanMinMax();
  EXPECT_EQ(sheet->SceneReach, 7);
}

// The bounds take in only what the 3-D view can draw: a shape holding a value that is not
// finite, or reaching beyond the drawing range, is left out whole; a far one within it counts.
TEST_F(SheetModel, ScanMinMaxLeavesOutShapesTheViewCannotDraw)
{
  constexpr double inf = std::numeric_limits<double>::infinity();
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  constexpr double range = ValeursMinMax::kDrawingRange;
  struct Case
  {
    const char* shape;
    ValeursMinMax box;
    double value;
    std::vector<double> expected;
  };
  // These are the bounds of the drawable shape alone, and each excluded case must leave exactly
  // them.
  const std::vector<double> alone{-1, 1, -2, 2, 0, 3};
  const Case cases[] = {
      {"reaching infinity", {0, inf, 0, 0, 0, 0}, 0, alone},
      {"reaching minus infinity", {-inf, 0, 0, 0, 0, 0}, 0, alone},
      {"NaN on one axis", {0, 0, nan, nan, 0, 5}, 0, alone},
      {"reaching 1e88", {0, 0, 0, 0, -1e88, 0}, 0, alone},
      {"just beyond the range", {0, range * 1.01, 0, 0, 0, 0}, 0, alone},
      {"holding NaN in bounds it has", {0, 9, 0, 0, 0, 0}, nan, alone},
      {"holding an infinity", {0, 9, 0, 0, 0, 0}, -inf, alone},
      {"at 1e6", {1e6, 1e6, 0, 0, 0, 0}, 0, {-1, 1e6, -2, 2, 0, 3}},
      {"at the end of the range", {-range, 0, 0, 0, 0, 0}, 0, {-range, 1, -2, 2, 0, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    auto drawable = std::make_shared<TestShape>();
    drawable->box = {-1, 1, -2, 2, 0, 3};
    auto odd = std::make_shared<TestShape>();
    odd->box = c.box;
    // The value goes into parameter 2, so a finite box with a non-finite value must still be left
    // out whole.
    odd->SetValNum(c.value, 2);
    sheet->Data.Store(1, 1, drawable);
    sheet->Data.Store(1, 2, odd);
    sheet->ScanMinMax();
    EXPECT_EQ((std::vector<double>{sheet->Xmini, sheet->Xmaxi, sheet->Ymini, sheet->Ymaxi, sheet->Zmini,
                                   sheet->Zmaxi}),
              c.expected);
  }
}
