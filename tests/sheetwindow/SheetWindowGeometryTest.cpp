#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "sheetwindow/SheetScrolling.h"
#include "sheetwindow/SheetWindowLayout.h"

using Rect = SheetWindowLayout::Rect;

// The seven controls follow their locked edges: at the design size they stand where they
// were laid out; the grid, the strips and the entry field stretch, the bars stay at the edges.
TEST(SheetWindowGeometry, ControlsFollowTheirLockedEdges)
{
  const struct
  {
    int width, height;
    Rect tableau, hori, vert, titreCol, titreRangees, saisie, validation;
  } cases[] = {
      {400,
       400,
       {40, 64, 345, 322},
       {40, 385, 347, 16},
       {385, 64, 16, 323},
       {40, 44, 345, 20},
       {0, 64, 40, 322},
       {63, 12, 324, 21},
       {40, 13, 20, 20}},
      {418,
       418,
       {40, 64, 363, 340},
       {40, 403, 365, 16},
       {403, 64, 16, 341},
       {40, 44, 363, 20},
       {0, 64, 40, 340},
       {63, 12, 342, 21},
       {40, 13, 20, 20}},
      {300,
       200,
       {40, 64, 245, 122},
       {40, 185, 247, 16},
       {285, 64, 16, 123},
       {40, 44, 245, 20},
       {0, 64, 40, 122},
       {63, 12, 224, 21},
       {40, 13, 20, 20}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    const auto rects = SheetWindowLayout::Place(c.width, c.height);
    EXPECT_EQ(rects[SheetWindowLayout::Tableau], c.tableau);
    EXPECT_EQ(rects[SheetWindowLayout::ScrollBarHori], c.hori);
    EXPECT_EQ(rects[SheetWindowLayout::ScrollBarVert], c.vert);
    EXPECT_EQ(rects[SheetWindowLayout::TitreCol], c.titreCol);
    EXPECT_EQ(rects[SheetWindowLayout::TitreRangees], c.titreRangees);
    EXPECT_EQ(rects[SheetWindowLayout::Saisie], c.saisie);
    EXPECT_EQ(rects[SheetWindowLayout::Validation], c.validation);
  }
}

// Maximum = the content's extent less the grid's, page = the grid's, line 10; never below 0
// and never past an int, whatever a document claims.
TEST(SheetWindowGeometry, ScrollRangeIsTheContentLessTheGrid)
{
  constexpr int kIntMax = std::numeric_limits<int>::max();
  const struct
  {
    const char* what;
    std::int64_t count, size, control;
    SheetScrolling::BarRange range;
  } cases[] = {
      {"columns at 418 x 418", 50, 80, 363, {3637, 363, 10}},
      {"rows at 418 x 418", 200, 20, 340, {3660, 340, 10}},
      {"columns at 300 x 200", 50, 80, 245, {3755, 245, 10}},
      {"rows at 300 x 200", 200, 20, 122, {3878, 122, 10}},
      {"a sheet smaller than the grid", 3, 80, 363, {0, 363, 10}},
      {"no columns", 0, 80, 363, {0, 363, 10}},
      {"a negative count", -5, 80, 363, {0, 363, 10}},
      {"a negative size", 50, -80, 363, {0, 363, 10}},
      {"a huge document", 1'000'000, std::int64_t{1} << 40, 340, {kIntMax, 340, 10}},
      {"beyond 64 bits",
       std::numeric_limits<std::int64_t>::max(),
       std::numeric_limits<std::int64_t>::max(),
       340,
       {kIntMax, 340, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(SheetScrolling::Range(c.count, c.size, c.control), c.range);
  }
}

// A vertical step is one row, a horizontal one a pixel; the result stays within 0 and the
// bar's maximum, and is 0 when the sheet is smaller than the grid.
TEST(SheetWindowGeometry, WheelStepsStayWithinTheRange)
{
  constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
  const struct
  {
    const char* what;
    std::int64_t offset, steps, size, maximum, expected;
  } cases[] = {
      {"one row down", 0, 1, 20, 3660, 20},
      {"three rows up from row 3", 40, -3, 20, 3660, 0},
      {"past the end", 3650, 1, 20, 3660, 3660},
      {"at the end", 3660, 5, 20, 3660, 3660},
      {"one pixel right", 100, 1, 1, 3637, 101},
      {"no steps", 120, 0, 20, 3660, 120},
      {"a sheet smaller than the grid", 0, 4, 20, -200, 0},
      {"an empty range", 0, 4, 20, 0, 0},
      {"countless steps down", 0, kMax64, 20, 3660, 3660},
      {"countless steps up", 100, kMin64, 20, 3660, 0},
      {"an offset left beyond the range", 5000, 0, 20, 3660, 3660},
      {"a maximum past an int", 0, kMax64, kMax64, kMax64, std::numeric_limits<int>::max()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(SheetScrolling::WheelOffset(c.offset, c.steps, c.size, c.maximum), c.expected);
  }
}
