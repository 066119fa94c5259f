#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "doubles/RecordingDrawContext.h"
#include "sheet/CCelNum.h"
#include "sheet/CCelText.h"
#include "sheet/NumberDisplay.h"

namespace {

// Restores the user's decimal separator after a test that changes it.
class ScopedDecimalSeparator
{
public:
  explicit ScopedDecimalSeparator(std::string separator) : previous_(UserDecimalSeparator())
  {
    SetUserDecimalSeparator(std::move(separator));
  }
  ~ScopedDecimalSeparator() { SetUserDecimalSeparator(previous_); }

private:
  std::string previous_;
};

} // namespace

TEST(TextAndNumberCells, StateAfterConstruction)
{
  CCelText text;
  EXPECT_EQ(text.GetType(), 1);
  EXPECT_EQ(text.NbVal, 0);
  EXPECT_TRUE(text.bCalcul);
  EXPECT_FALSE(text.bError);
  EXPECT_FALSE(text.IsShape());

  CCelNum number;
  EXPECT_EQ(number.GetType(), 2);
  EXPECT_EQ(number.NbVal, 1);
  EXPECT_FALSE(number.bCalcul);
  EXPECT_FALSE(number.bError);
  EXPECT_EQ(number.Text.size(), 2u);
  EXPECT_EQ(number.GetValNum(0), 0.0);
  EXPECT_EQ(number.kRed, 0.98);
  EXPECT_FALSE(number.bAffTrait);
}

TEST(TextAndNumberCells, TextCellDrawsItsLabelAtTheLeftOnTheBaseline)
{
  struct Case
  {
    std::string label;
    std::int64_t y1, y2;
    std::string expected;
  };
  const Case cases[] = {
      {"Longueur", 20, 40, "DrawText(\"Longueur\", 83, 35)"},
      {"", 0, 20, "DrawText(\"\", 83, 15)"},
      // A row height of 25 puts the baseline 18.75 pixels down, unrounded.
      {"x", 100, 125, "DrawText(\"x\", 83, 118.75)"},
      // A long label is neither cut nor wrapped: it runs on past the square.
      {"une tres longue etiquette de texte", 0, 20,
       "DrawText(\"une tres longue etiquette de texte\", 83, 15)"},
  };
  for (const Case& c : cases) {
    CCelText cell;
    cell.SetNom(c.label);
    RecordingDrawContext g;
    cell.Draw(g, 80, c.y1, 160, c.y2);
    ASSERT_EQ(g.Calls().size(), 1u) << c.label;
    EXPECT_EQ(g.Calls()[0], c.expected);
  }
}

TEST(TextAndNumberCells, NumberPattern)
{
  struct Case
  {
    double value;
    std::string expected;
  };
  const Case cases[] = {
      {0.0, ".000"},
      {-2.5, "-2.500"},
      {0.25, ".250"},
      {1234.5678, "1234.568"},
      {1000000, "1000000.000"},
      {-0.25, "-.250"},
      {0.9996, "1.000"},
      {12.0004, "12.000"},
      {1e20, "100000000000000000000.000"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
      {std::numeric_limits<double>::quiet_NaN(), "nan"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatCellNumber(c.value, "."), c.expected) << c.value;
  }
  EXPECT_EQ(FormatCellNumber(-2.5, ","), "-2,500");
  EXPECT_EQ(FormatCellNumber(0.25, ","), ",250");
  EXPECT_EQ(FormatCellNumber(std::numeric_limits<double>::max(), ".").size(), 309u + 4u);
}

TEST(TextAndNumberCells, NumberCellDrawing)
{
  // The recorder measures 6 pixels a byte: "-2.500" is 36 wide, so it starts at 160 - 36 - 3.
  struct Case
  {
    double value;
    bool failed;
    double charWidth;
    std::string expected;
  };
  const Case cases[] = {
      // A new cell, not calculated, shows its value 0 (a value read from a document
      // shows as stored until the sheet is calculated).
      {0.0, false, 6, "DrawText(\".000\", 133, 35)"},
      {-2.5, false, 6, "DrawText(\"-2.500\", 121, 35)"},
      // A fractional width counts in whole pixels, truncated: 4 x 6.9 = 27.6 counts 27.
      {0.0, false, 6.9, "DrawText(\".000\", 130, 35)"},
      {std::numeric_limits<double>::infinity(), false, 6, "DrawText(\"inf\", 139, 35)"},
      // A failed cell shows the error word at the left, whatever value it holds.
      {123.0, true, 6, "DrawText(\"erreur\", 83, 35)"},
  };
  for (const Case& c : cases) {
    CCelNum cell;
    cell.SetValNum(c.value, 0);
    cell.bError = c.failed;
    RecordingDrawContext g;
    g.CharWidth = c.charWidth;
    cell.Draw(g, 80, 20, 160, 40);
    ASSERT_EQ(g.Calls().size(), 1u);
    EXPECT_EQ(g.Calls()[0], c.expected);
  }
}

TEST(TextAndNumberCells, NumberCellFollowsTheUserDecimalSeparator)
{
  ScopedDecimalSeparator french(",");
  CCelNum cell;
  cell.SetValNum(-2.5, 0);
  RecordingDrawContext g;
  cell.Draw(g, 0, 0, 80, 20);
  EXPECT_EQ(g.Calls(), std::vector<std::string>{"DrawText(\"-2,500\", 41, 15)"});
}
