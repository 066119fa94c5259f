#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "doubles/RecordingDrawContext.h"
#include "sheetwindow/CTitreCol.h"
#include "sheetwindow/CTitreRangees.h"
#include "sheetwindow/HeaderStrip.h"

namespace {

using Calls = std::vector<std::string>;

const Calls kFrame345x20 = {"DrawLine(0, 0, 344, 0)", "DrawLine(344, 0, 344, 19)", "DrawLine(344, 19, 0, 19)",
                            "DrawLine(0, 19, 0, 0)"};

Calls PaintColumns(std::int64_t count, std::int64_t width, std::int64_t xpos, double stripWidth = 345)
{
  CTitreCol strip(nullptr);
  strip.InitTitreCol(count, width);
  strip.Xpos = xpos;
  RecordingDrawContext g; // 6 pixels a character, 12 high
  strip.Event_Paint(g, stripWidth, 20);
  return g.Calls();
}

Calls PaintRows(std::int64_t count, std::int64_t height, std::int64_t ypos)
{
  CTitreRangees strip(nullptr);
  strip.InitTitreRangees(count, height);
  strip.Ypos = ypos;
  RecordingDrawContext g;
  strip.Event_Paint(g, 40, 322);
  return g.Calls();
}

Calls Starting(const Calls& calls, const std::string& prefix, std::size_t skip = 0)
{
  Calls result;
  for (const std::string& call : calls)
    if (call.rfind(prefix, 0) == 0) result.push_back(call);
  result.erase(result.begin(), result.begin() + static_cast<std::ptrdiff_t>(std::min(skip, result.size())));
  return result;
}

} // namespace

// Column labels count in letters with no zero: the n-th column always has the n-th label,
// and the step from one label to the next gives the same sequence.
TEST(HeaderStrip, ColumnAndRowLabels)
{
  const struct
  {
    std::int64_t column;
    const char* label;
  } columns[] = {{1, "A"},   {2, "B"},    {26, "Z"},    {27, "AA"},     {52, "AZ"},
                 {53, "BA"}, {702, "ZZ"}, {703, "AAA"}, {18278, "ZZZ"}, {18279, "AAAA"}};
  for (const auto& c : columns)
    EXPECT_EQ(HeaderStrip::ColumnLabel(c.column), c.label) << c.column;

  std::string label = "@";
  for (std::int64_t n = 1; n <= 20000; ++n) {
    label = CTitreCol::TitreColPlus(label);
    ASSERT_EQ(label, HeaderStrip::ColumnLabel(n)) << n;
  }
  EXPECT_EQ(CTitreRangees::TitreRangeePlus("0"), "1");
  EXPECT_EQ(CTitreRangees::TitreRangeePlus("9"), "10");
  EXPECT_EQ(CTitreRangees::TitreRangeePlus("199"), "200");
  EXPECT_EQ(HeaderStrip::RowLabel(1000000), "1000000");
}

// A 345-pixel strip of 80-pixel columns: the frame, separators strictly inside the strip,
// and a label centred on each column that shows at least 2 pixels.
TEST(HeaderStrip, ColumnStripLayout)
{
  EXPECT_EQ(PaintColumns(50, 80, 0),
            (Calls{kFrame345x20[0], kFrame345x20[1], kFrame345x20[2], kFrame345x20[3],
                   "DrawLine(80, 0, 80, 19)", "DrawLine(160, 0, 160, 19)", "DrawLine(240, 0, 240, 19)",
                   "DrawLine(320, 0, 320, 19)", "DrawText(\"A\", 37, 16)", "DrawText(\"B\", 117, 16)",
                   "DrawText(\"C\", 197, 16)", "DrawText(\"D\", 277, 16)", "DrawText(\"E\", 357, 16)"}));

  // Scrolled by 100: column A's edge (at -20) and label go; B is centred at 20.
  const Calls scrolled = PaintColumns(50, 80, 100);
  EXPECT_EQ(Starting(scrolled, "DrawLine", 4),
            (Calls{"DrawLine(60, 0, 60, 19)", "DrawLine(140, 0, 140, 19)", "DrawLine(220, 0, 220, 19)",
                   "DrawLine(300, 0, 300, 19)"}));
  EXPECT_EQ(Starting(scrolled, "DrawText"),
            (Calls{"DrawText(\"B\", 17, 16)", "DrawText(\"C\", 97, 16)", "DrawText(\"D\", 177, 16)",
                   "DrawText(\"E\", 257, 16)", "DrawText(\"F\", 337, 16)"}));

  // Column A's right edge 1 pixel inside the strip: no label; 2 pixels: a label.
  EXPECT_EQ(Starting(PaintColumns(50, 80, 79), "DrawText").front(), "DrawText(\"B\", 38, 16)");
  EXPECT_EQ(Starting(PaintColumns(50, 80, 78), "DrawText").front(), "DrawText(\"A\", -41, 16)");

  // Columns 27, 52 and 53 in view.
  const Calls far = Starting(PaintColumns(60, 80, 26 * 80), "DrawText");
  EXPECT_EQ(far.front(), "DrawText(\"AA\", 34, 16)");
  EXPECT_EQ(Starting(PaintColumns(60, 80, 51 * 80), "DrawText").front(), "DrawText(\"AZ\", 34, 16)");
  EXPECT_EQ(Starting(PaintColumns(60, 80, 52 * 80), "DrawText").front(), "DrawText(\"BA\", 34, 16)");

  // The last column's right edge gets a separator too; nothing after it.
  EXPECT_EQ(Starting(PaintColumns(2, 80, 0), "DrawLine", 4),
            (Calls{"DrawLine(80, 0, 80, 19)", "DrawLine(160, 0, 160, 19)"}));
}

// The row strip is the column strip turned: labels centred across the strip, each on the
// middle of its row.
TEST(HeaderStrip, RowStripLayout)
{
  const Calls calls = PaintRows(200, 20, 0);
  Calls separators;
  for (int y = 20; y <= 320; y += 20)
    separators.push_back("DrawLine(0, " + std::to_string(y) + ", 39, " + std::to_string(y) + ")");
  EXPECT_EQ(Starting(calls, "DrawLine", 4), separators);
  const Calls labels = Starting(calls, "DrawText");
  ASSERT_EQ(labels.size(), 17u);
  EXPECT_EQ(labels.front(), "DrawText(\"1\", 17, 16)");
  EXPECT_EQ(labels.back(), "DrawText(\"17\", 14, 336)");

  EXPECT_EQ(Starting(PaintRows(200, 20, 30), "DrawText").front(), "DrawText(\"2\", 17, 6)");
}

// Nothing to label (no cells, or cells of no size): the frame alone.
TEST(HeaderStrip, NothingToLabelShowsTheFrameAlone)
{
  EXPECT_EQ(PaintColumns(0, 80, 0), kFrame345x20);
  EXPECT_EQ(PaintColumns(50, 0, 0), kFrame345x20);
  EXPECT_EQ(PaintColumns(50, -80, 0), kFrame345x20);
  EXPECT_EQ(PaintRows(0, 20, 0).size(), 4u);
  EXPECT_EQ(PaintRows(200, 0, 0).size(), 4u);
}

// A paint visits only what shows: on a million rows and a hundred thousand columns scrolled
// far down and right, the strips draw what they draw on a small sheet, with the labels of
// the cells in view.
TEST(HeaderStrip, APaintVisitsOnlyTheCellsInView)
{
  const Calls columns = PaintColumns(100000, 80, 99990 * 80);
  EXPECT_EQ(columns.size(), 4u + 4u + 5u);
  EXPECT_EQ(Starting(columns, "DrawText").front(), "DrawText(\"EQWU\", 28, 16)");
  const Calls rows = PaintRows(1000000, 20, 999000 * 20);
  EXPECT_EQ(rows.size(), 4u + 16u + 17u);
  EXPECT_EQ(Starting(rows, "DrawText").front(), "DrawText(\"999001\", 2, 16)");
}
