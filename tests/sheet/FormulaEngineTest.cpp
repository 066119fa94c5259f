#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "SheetTestCells.h"
#include "sheet/FormulaText.h"
#include "sheet/NumberDisplay.h"

namespace {

constexpr double kFails = std::numeric_limits<double>::lowest(); // marks an expected failure
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A1 = 2 (calculated), A2 a label, A3 a shape, A4 empty, A5 a number not calculated,
// A6 a failed number, AA10 = 7.
class Evaluator : public ::testing::Test
{
protected:
  void SetUp() override
  {
    sheet = MakeSheet();
    Store(1, 1, "2");
    sheet->Data.Store(2, 1, MakeLabel("texte"));
    sheet->Data.Store(3, 1, std::make_shared<TestShape>());
    sheet->Data.Store(5, 1, MakeNumber("9"));
    Store(6, 1, "1.2.3");
    Store(10, 27, "7");
  }

  void Store(std::int64_t row, std::int64_t column, const std::string& text)
  {
    sheet->Data.Store(row, column, MakeNumber(text));
    sheet->CalculCell(row, column);
  }

  void Check(const std::string& text, double expected, double tolerance = 0) const
  {
    bool err = true; // success must clear it
    const double value = sheet->EvalExpNum(text, err);
    if (expected == kFails) {
      EXPECT_TRUE(err) << "\"" << text << "\" gave " << value;
      return;
    }
    ASSERT_FALSE(err) << "\"" << text << "\" failed";
    if (std::isnan(expected)) {
      EXPECT_TRUE(std::isnan(value)) << text;
    } else if (tolerance > 0) {
      EXPECT_NEAR(value, expected, tolerance) << text;
    } else {
      // The same bits: a zero's sign too.
      EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(expected))
          << "\"" << text << "\" gave " << value;
    }
  }

  std::shared_ptr<CTableau> sheet;
};

struct Case
{
  const char* text;
  double expected;
};

} // namespace

TEST_F(Evaluator, Arithmetic)
{
  const Case cases[] = {
      {"1+2*3", 7},
      {"8/2/2", 2},
      {"2*(3+4)", 14},
      {"-(2+3)", -5},
      {"(-2)*3", -6},
      {"2*(-3)", -6},
      {"10-2-3", 5},
      // A sum starts a new product, with its own sign and exponent.
      {"8/2+2", 6},
      {"-2*3", -6},
      {" 2 * 3 ", 6},
      {"- 3", -3},
      {"+4", 4},
      {"1,5", 1.5},
      {"1.5", 1.5},
      {"1 234", 1234},
      {",5", 0.5},
      {"1.2.3", kFails},
      {"1e5", kFails},
      {"12a", kFails},
      {"2^3", kFails},
      {"50%", kFails},
      {"=5", kFails},
      // Division is a product with the divisor's reciprocal.
      {"49/49", 0.9999999999999999},
      {"0,3/0,1", 3},
      {"1/0", kInf},
      {"-1/0", -kInf},
      {"0/0", kNaN},
  };
  for (const Case& c : cases)
    Check(c.text, c.expected);
}

TEST_F(Evaluator, EmptyOperandsAndBrackets)
{
  const Case cases[] = {
      {"", 0},          {"   ", 0},         {"5+", 5},        {"5-", 5},          {"*3", 0},
      {"/2", 0},        {"2**3", 0},        {"5/", 0},        {"5*", 0},          {"(1+2", 3},
      {"1+2)", kFails}, {")", kFails},      {"(1)2", kFails}, {"(1)(2)", kFails}, {"2(3)", 3},
      {"()", 0},        {"((2))*((3))", 6}, {"-(-(-2))", -2}, {"2*(3", 6},
  };
  for (const Case& c : cases)
    Check(c.text, c.expected);
}

TEST_F(Evaluator, SignsBeforeAnOperand)
{
  Store(1, 1, "4");
  // Signs written before an operand's first character, at the start or after an
  // operator, spaces between, are that operand's own and multiply; a sign after an
  // operand's characters is an operator.
  const Case cases[] = {
      {"2*-3", -6},        {"2--3", 5},       {"1-+2", -1},     {"-sin(30)*-2", 1}, {"1/-0", -kInf},
      {"0/-1", 0},         {"--3", 3},        {"A1*-1", -4},    {"A1/-2", -2},      {"10-2*-3", 16},
      {"2*+3", 6},         {"6/-2", -3},      {"2 * - 3", -6},  {"2*- -3", 6},      {"2*---3", -6},
      {"+-+3", -3},        {"(2)*-3", -6},    {"2*-(1+2)", -6}, {"2*-sin(30)", -1}, {"sin(30)--2", 2.5},
      {"(1-(-2))*-1", -3}, {"2 -3", -1},      {"A1 -1", 3},     {"5+-", 5},         {"0*-1", 0},
      {"2*-x", kFails},    {"2*-A6", kFails}, {"2*-)", kFails},
  };
  for (const Case& c : cases)
    Check(c.text, c.expected);

  // A zero reached through a negative factor shows as any zero does, without a minus.
  Store(7, 1, "=0/-1");
  EXPECT_EQ(FormatCellNumber(sheet->Data.At(7, 1)->GetValNum(0), "."), ".000");
}

TEST_F(Evaluator, References)
{
  const Case cases[] = {
      {"A1", 2},
      {"a1", 2},
      {"A 1", 2},
      {"A01", 2},
      {"AA10", 7},
      {"aa10*A1", 14},
      {"A1*A1+A1", 6},
      {"A0", kFails},
      {"A201", kFails},
      {"AX1", 0},
      {"AY1", kFails},
      {"A", kFails},
      {"AB", kFails},
      {"A1B", kFails},
      {"A1.5", kFails},
      {"1A", kFails},
      // An empty slot, a label and a shape read as 0; a number not calculated or failed fails.
      {"A4+1", 1},
      {"A2+1", 1},
      {"A3+1", 1},
      {"A5", kFails},
      {"A6", kFails},
  };
  for (const Case& c : cases)
    Check(c.text, c.expected);
}

TEST_F(Evaluator, SineInDegrees)
{
  const Case cases[] = {
      {"sin(30)", 0.5},
      {"SIN(30)", 0.5},
      {"Sin(30)", 0.5},
      {"2+sin(30)", 2.5},
      // The minus after the operator is the sign of 2, after a call as after any operand.
      {"sin(30)*-2", -1},
      {"sin(A1*15)", 0.5},
      {"sin(-30)", -0.5},
      {"sin(90)", 1},
      {"sin(180)", 0},
      {"sin(270)", -1},
      {"sin(390)", 0.5},
      {"sin(-210)", 0.5},
      {"sin(0)", 0},
      {"sin(30", 0.5},
      {"sin( 30 )", 0.5},
      {"sin((10+20))", 0.5},
      {"2sin(30)", 0.5},
      {"sin+4", kFails},
      {"sinus(3)", kFails},
      {"sin(1.2.3)", kFails},
      {"sin(A5)", kFails},
      {"sin(30)(2)", kFails},
      {"sin", kFails},
  };
  for (const Case& c : cases)
    Check(c.text, c.expected);
  Check("sin(45)", std::sqrt(0.5), 1e-15);
  Check("sin(60)", std::sqrt(0.75), 1e-15);
  Check("sin(100000000000000000000000)", 0, 1.0); // any angle gives a sine
}

TEST_F(Evaluator, UnsafeTextsFailSafely)
{
  const std::string deep(5000, '(');
  const Case cases[] = {
      {"A99999999999999999999999999999999999999", kFails},
      {"ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ1", kFails},
      {"999999999999999999999999999999999999999999999", 1e45},
      {"1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "0000000000000000000000000000000000000000",
       kInf},
  };
  for (const Case& c : cases) {
    Check(c.text, c.expected, std::isinf(c.expected) ? 0 : std::abs(c.expected) * 1e-15);
  }
  // Nested brackets: a sensible depth is read, thousands fail instead of exhausting the stack.
  const int fine = FormulaText::kMaxNesting;
  Check(std::string(fine, '(') + "4" + std::string(fine, ')'), 4);
  Check(deep + "1" + std::string(5000, ')'), kFails);
  Check(deep, kFails);
  std::string calls;
  for (int i = 0; i < 3000; ++i)
    calls += "sin(";
  Check(calls + "1", kFails);
  // A NUL inside a text is a character like any other, not its end.
  Check(std::string("1\0+2", 4), kFails);
}

TEST_F(Evaluator, NumbersIgnoreTheCLocale)
{
  const char* french = nullptr;
  for (const char* name : {"fr_FR.UTF-8", "fr_FR.utf8", "fr_FR"}) {
    if (std::setlocale(LC_NUMERIC, name)) {
      french = name;
      break;
    }
  }
  if (!french) GTEST_SKIP() << "no French locale installed";
  Check("1.5", 1.5);
  Check("1,5", 1.5);
  Check("0,3/0,1", 3);
  EXPECT_EQ(FormatCellNumber(-2.5, "."), "-2.500");
  std::setlocale(LC_NUMERIC, "C");
}

TEST_F(Evaluator, OperandsAlone)
{
  struct OperandCase
  {
    const char* text;
    double expected;
  };
  const OperandCase cases[] = {{"", 0},     {"-", 0},  {",", 0},      {"-1,5", -1.5},  {"+2", 2},
                               {"AA10", 7}, {"A1", 2}, {"A", kFails}, {"1-2", kFails}, {"=3", kFails}};
  for (const OperandCase& c : cases) {
    bool err = true;
    const double value = sheet->EvalBlocElem(c.text, err);
    EXPECT_EQ(err, c.expected == kFails) << c.text;
    if (!err) {
      EXPECT_EQ(value, c.expected) << c.text;
    }
  }
  bool err = true;
  EXPECT_EQ(sheet->LectureCellule(10, 27, err), 7);
  EXPECT_FALSE(err);
  EXPECT_EQ(sheet->LectureCellule(201, 1, err), 0);
  EXPECT_TRUE(err);
}

TEST(BracketReading, GroupsAndCalls)
{
  struct Case
  {
    const char* text;
    std::int64_t pos;
    bool call;
    std::string expected;
    std::int64_t endPos;
  };
  const Case cases[] = {
      {"(1+2)*3", 1, false, "1+2", 5},
      {"((1)+(2))", 1, false, "(1)+(2)", 9},
      {"(1+2", 1, false, "1+2", 5},
      {"(", 1, false, "", 2},
      {"sin(2*(3+1))+1", 0, true, "sin(2*(3+1)", 12},
      {"sin(30", 0, true, "sin(30", 7},
      // A closing bracket before any opening one takes the depth below 0: the call runs on.
      {"sin)x(1)", 0, true, "sin)x(1)", 9},
  };
  CTableau sheet;
  for (const Case& c : cases) {
    std::int64_t pos = c.pos;
    const std::string text = c.call ? sheet.LectureFonction(c.text, pos) : sheet.LectureParent(c.text, pos);
    EXPECT_EQ(text, c.expected) << c.text;
    EXPECT_EQ(pos, c.endPos) << c.text;
  }
}
