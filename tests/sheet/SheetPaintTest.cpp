#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SheetTestCells.h"
#include "doubles/RecordingDrawContext.h"

namespace {

// Numbered labels make each cell's picture name its position.
std::shared_ptr<CTableau> LabelledSheet(std::int64_t rows, std::int64_t columns)
{
  auto sheet = MakeSheet(rows, columns);
  for (std::int64_t r = 1; r <= rows; ++r) {
    for (std::int64_t c = 1; c <= columns; ++c) {
      if ((r + c) % 3 != 0) sheet->Data.Store(r, c, MakeLabel(std::to_string(r) + ":" + std::to_string(c)));
    }
  }
  return sheet;
}

std::vector<std::string> Paint(const CTableau& sheet)
{
  RecordingDrawContext g;
  sheet.Event_Paint(g);
  return g.Calls();
}

// The painting written as plain loops over every column, row and position.
std::vector<std::string> PaintEveryPosition(const CTableau& s)
{
  RecordingDrawContext g;
  const std::int64_t w = s.Width, h = s.Height;
  const std::int64_t width = std::max<std::int64_t>(s.LargColonnes, 1);
  const std::int64_t height = std::max<std::int64_t>(s.HautRangees, 1);
  auto d = [](std::int64_t v) { return static_cast<double>(v); };
  g.DrawLine(0, 0, d(w - 1), 0);
  g.DrawLine(d(w - 1), 0, d(w - 1), d(h - 1));
  g.DrawLine(d(w - 1), d(h - 1), 0, d(h - 1));
  g.DrawLine(0, d(h - 1), 0, 0);
  std::int64_t sum = 0;
  for (std::int64_t c = 1; c <= s.NbColonnes; ++c) {
    sum += width;
    const std::int64_t x = sum - s.Xpos;
    if (0 < x && x < w) g.DrawLine(d(x), 0, d(x), d(h - 1));
  }
  sum = 0;
  for (std::int64_t r = 1; r <= s.NbRangees; ++r) {
    sum += height;
    const std::int64_t y = sum - s.Ypos;
    if (0 < y && y < h) g.DrawLine(0, d(y), d(w - 1), d(y));
  }
  if (s.xCell >= 1 && s.yCell >= 1) {
    g.SetPenSize(3);
    g.DrawRect(d((s.xCell - 1) * width - s.Xpos), d((s.yCell - 1) * height - s.Ypos), d(width), d(height));
  }
  g.SetPenSize(1);
  for (std::int64_t r = 1; r <= s.NbRangees; ++r) {
    for (std::int64_t c = 1; c <= s.NbColonnes; ++c) {
      const std::int64_t x1 = (c - 1) * width - s.Xpos, y1 = (r - 1) * height - s.Ypos;
      const std::int64_t x2 = x1 + width, y2 = y1 + height;
      if (x2 > 0 && x1 < w && y2 > 0 && y1 < h && s.Data.At(r, c)) s.Data.At(r, c)->Draw(g, x1, y1, x2, y2);
    }
  }
  return g.Calls();
}

} // namespace

TEST(SheetPaint, UnsizedSheetPaintsOnlyItsFrame)
{
  CTableau sheet;
  sheet.Width = 400;
  sheet.Height = 300;
  EXPECT_EQ(Paint(sheet), (std::vector<std::string>{"DrawLine(0, 0, 399, 0)", "DrawLine(399, 0, 399, 299)",
                                                    "DrawLine(399, 299, 0, 299)", "DrawLine(0, 299, 0, 0)",
                                                    "SetPenSize(1)"}));
}

TEST(SheetPaint, FrameLinesSelectionThenCells)
{
  auto sheet = MakeSheet(3, 6);
  sheet->Width = 400;
  sheet->Height = 50;
  sheet->xCell = 3;
  sheet->yCell = 2;
  sheet->Data.Store(1, 1, MakeLabel("a"));
  sheet->Data.Store(3, 5, MakeNumber("1"));
  sheet->Data.Store(1, 6, MakeLabel("hidden")); // starts at x = 400, the control's width
  EXPECT_EQ(Paint(*sheet), (std::vector<std::string>{
                               "DrawLine(0, 0, 399, 0)",
                               "DrawLine(399, 0, 399, 49)",
                               "DrawLine(399, 49, 0, 49)",
                               "DrawLine(0, 49, 0, 0)",
                               // No column line at 400: it is not below the width.
                               "DrawLine(80, 0, 80, 49)",
                               "DrawLine(160, 0, 160, 49)",
                               "DrawLine(240, 0, 240, 49)",
                               "DrawLine(320, 0, 320, 49)",
                               "DrawLine(0, 20, 399, 20)",
                               "DrawLine(0, 40, 399, 40)",
                               "SetPenSize(3)",
                               "DrawRect(160, 20, 80, 20)",
                               "SetPenSize(1)",
                               "DrawText(\"a\", 3, 15)",
                               // Row 3 runs from y = 40 past the bottom edge: it still draws
                               // (not calculated yet, so its value is 0).
                               "DrawText(\".000\", 373, 55)",
                           }));
}

TEST(SheetPaint, ScrolledSquaresAndTheirEdges)
{
  auto sheet = MakeSheet(2, 8);
  sheet->Width = 200;
  sheet->Height = 40;
  for (std::int64_t c = 1; c <= 8; ++c)
    sheet->Data.Store(1, c, MakeLabel(std::to_string(c)));

  // Xpos 40: the first square runs from -40 to 40 and is asked to draw with x1 = -40;
  // the fourth starts at x = 200, the control's width, and is not asked.
  sheet->Xpos = 40;
  RecordingDrawContext g;
  sheet->Event_Paint(g);
  EXPECT_EQ(g.CallsStartingWith("DrawText"),
            (std::vector<std::string>{"DrawText(\"1\", -37, 15)", "DrawText(\"2\", 43, 15)",
                                      "DrawText(\"3\", 123, 15)"}));

  // Xpos 160, a multiple of the width: no line at x = 0, and the square ending at 0 is not drawn.
  sheet->Xpos = 160;
  g.Clear();
  sheet->Event_Paint(g);
  EXPECT_EQ(g.CallsStartingWith("DrawLine(80, 0"), std::vector<std::string>{"DrawLine(80, 0, 80, 39)"});
  EXPECT_TRUE(g.CallsStartingWith("DrawLine(0, 0, 0").empty());
  EXPECT_EQ(g.CallsStartingWith("DrawText").front(), "DrawText(\"3\", 3, 15)");
}

TEST(SheetPaint, SelectionFrameOutOfViewOrBeyondTheSheet)
{
  auto sheet = MakeSheet(3, 3);
  sheet->Width = 100;
  sheet->Height = 100;
  sheet->Ypos = 400;
  sheet->xCell = 2;
  sheet->yCell = 1;
  RecordingDrawContext g;
  sheet->Event_Paint(g);
  EXPECT_EQ(g.CallsStartingWith("DrawRect"), std::vector<std::string>{"DrawRect(80, -400, 80, 20)"});

  sheet->Ypos = 0;
  sheet->xCell = 9;
  sheet->yCell = 7;
  g.Clear();
  sheet->Event_Paint(g);
  EXPECT_EQ(g.CallsStartingWith("DrawRect"), std::vector<std::string>{"DrawRect(640, 120, 80, 20)"});
}

TEST(SheetPaint, SameCallsAsPaintingEveryPosition)
{
  auto sheet = LabelledSheet(40, 15);
  struct Case
  {
    std::int64_t width, height, xpos, ypos, columnWidth, rowHeight;
  };
  const Case cases[] = {
      {400, 300, 0, 0, 80, 20},       {401, 301, 1, 1, 80, 20},     {400, 300, 40, 10, 80, 20},
      {400, 300, 160, 40, 80, 20},    {400, 300, -90, -35, 80, 20}, {400, 300, 1000, 700, 80, 20},
      {400, 300, 5000, 5000, 80, 20}, {0, 0, 0, 0, 80, 20},         {1, 1, 0, 0, 80, 20},
      {-5, -5, 0, 0, 80, 20},         {237, 119, 13, 7, 7, 3},      {400, 300, 3, 2, 1, 1},
      {400, 300, 0, 0, 0, -4},        {80, 20, 80, 20, 80, 20},     {79, 19, 81, 21, 80, 20},
  };
  for (const Case& c : cases) {
    sheet->Width = c.width;
    sheet->Height = c.height;
    sheet->Xpos = c.xpos;
    sheet->Ypos = c.ypos;
    sheet->LargColonnes = c.columnWidth;
    sheet->HautRangees = c.rowHeight;
    sheet->xCell = 2;
    sheet->yCell = 3;
    EXPECT_EQ(Paint(*sheet), PaintEveryPosition(*sheet))
        << c.width << "x" << c.height << " at " << c.xpos << "," << c.ypos << " size " << c.columnWidth << "x"
        << c.rowHeight;
  }
}

TEST(SheetPaint, LargeSheetPaintsOnlyWhatShows)
{
  auto sheet = MakeSheet(100000, 1000);
  sheet->Width = 800;
  sheet->Height = 600;
  sheet->Xpos = 80 * 500 + 30;
  sheet->Ypos = 20 * 60000 + 5;
  sheet->Data.Store(60001, 501, MakeLabel("here"));
  sheet->Data.Store(1, 1, MakeLabel("far"));
  RecordingDrawContext g;
  sheet->Event_Paint(g);
  EXPECT_EQ(g.CallsStartingWith("DrawText"), std::vector<std::string>{"DrawText(\"here\", -27, 10)"});
  EXPECT_EQ(g.CallsStartingWith("DrawLine").size(), 4u + 10u + 30u);
}
