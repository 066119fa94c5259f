// The compact form of a formula, which the program reads and evaluates, against the
// reference evaluation straight from the text: on seeded random texts and random whole
// sheets, both must give the same values, bit for bit, and the same failures; so must the
// sheet's operations on texts, which read them into forms.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "SheetTestCells.h"
#include "reference/FormulaEvaluator.h"
#include "reference/TextCalculation.h"
#include "sheet/DocumentReader.h"
#include "sheet/DocumentWriter.h"
#include "sheet/FormulaForms.h"
#include "sheet/FormulaText.h"

namespace {

using namespace std::string_literals;

// The bits of a value; every NaN is one. Which of two NaNs an operation passes on, and so
// the sign of a NaN result, follows the order in which the compiler put the operands of
// that one instruction: it differs between builds of the text evaluator itself.
std::uint64_t Bits(double value)
{
  return std::isnan(value) ? 0x7ff8000000000000 : std::bit_cast<std::uint64_t>(value);
}

// Texts made of the pieces that steer the evaluator: numbers in both separators, references
// inside and outside the grid, brackets (closed or not), sine calls, signs, spaces, and
// characters it refuses.
class RandomFormula
{
public:
  explicit RandomFormula(std::uint32_t seed) : random_(seed) {}

  std::string Text(int depth = 0)
  {
    std::string text;
    const int operands = Pick(1, 5);
    for (int i = 0; i < operands; ++i) {
      if (Chance(12)) text += Pick(" ", "-", "+", "  -", "--", "- +", "+-", "-- -");
      text += Operand(depth);
      if (Chance(10)) text += " ";
      if (i + 1 < operands || Chance(15))
        text += Pick("+", "-", "*", "/", "*-", "--", "/ ", " + ", "/-", "-+", "* - -", "+-");
    }
    if (Chance(6)) text += Pick(")", "(", "2", "A", "=", ".", "sin", "\0"s);
    return text;
  }

private:
  template <class... Choices> std::string Pick(const Choices&... choices)
  {
    const std::string all[] = {std::string(choices)...};
    return all[static_cast<std::size_t>(Pick(0, static_cast<int>(sizeof...(choices)) - 1))];
  }
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool Chance(int percent) { return Pick(1, 100) <= percent; }

  std::string Operand(int depth)
  {
    switch (Pick(0, 9)) {
    case 0:
    case 1:
      return std::to_string(Pick(0, 999));
    case 2:
      return Pick("1,5", "0.25", "1 234", "1.2.3", "1e5", "", ",", "-", "00", "7,", "3%",
                  "1=", "1" + std::string(400, '0'), "0," + std::string(400, '0') + "1");
    case 3:
    case 4:
    case 5: {
      const char* columns[] = {"A", "b", "C", "D", "AA", "Z", "ZZZZZZZZZZZZZZ", "a0"};
      std::string ref = columns[Pick(0, 7)];
      ref += Chance(10) ? Pick("0", "01", "7", "99999999999999999999", "1B", "") : std::to_string(Pick(1, 4));
      if (Chance(5)) ref.insert(1, " ");
      return ref;
    }
    case 6:
    case 7:
      if (depth > 3) return "1";
      return "(" + Text(depth + 1) + (Chance(85) ? ")" : "");
    case 8:
      if (depth > 3) return "2";
      return Pick("sin(", "SIN(", "Sin(", "sin", "sin+") + (Chance(70) ? Text(depth + 1) + ")" : "");
    default:
      return Pick("x", "A1B", "AB", "A1.5", "2(3)", "(1)2", "(1)(2)", ")", "sin(30)*-2", "1/0", "0/0", "-0");
    }
  }

  std::mt19937 random_;
};

// Number cells for the references: A1 calculated, B2 failed, C3 not calculated, D4 a
// label, A2 a shape, B1 calculated to infinity, A4 calculated to -0.
std::shared_ptr<CTableau> ReferenceSheet()
{
  auto sheet = MakeSheet(4, 4);
  auto calculated = [&](std::int64_t row, std::int64_t column, const std::string& text) {
    sheet->Data.Store(row, column, MakeNumber(text));
    sheet->CalculCell(row, column);
  };
  calculated(1, 1, "2,5");
  calculated(2, 2, "1.2.3");
  calculated(1, 2, "1/0");
  calculated(4, 1, "-0");
  sheet->Data.Store(3, 3, MakeNumber("9"));
  sheet->Data.Store(4, 4, MakeLabel("texte"));
  sheet->Data.Store(2, 1, std::make_shared<TestShape>());
  return sheet;
}

void ExpectSameAsText(const CTableau& sheet, const std::string& text)
{
  bool textFailed = false;
  const double fromText = FormulaEvaluator(sheet).EvalExpNum(text, textFailed);
  // As the calculation reads a parameter text, and as EvalExpNum reads a text.
  auto readCell = [&](std::int64_t row, std::int64_t column, bool& err) {
    return sheet.LectureCellule(row, column, err);
  };
  bool formFailed = !textFailed;
  const FormulaForms forms = FormulaForms::Read({&text, 1}, false);
  const double fromForm = forms[0].Evaluate(readCell, formFailed);
  ASSERT_EQ(formFailed, textFailed) << "\"" << text << "\"";
  // A failure's partial result too.
  ASSERT_EQ(Bits(fromForm), Bits(fromText)) << "\"" << text << "\": " << fromForm << " vs " << fromText;
  bool failed = !textFailed;
  const double fromSheet = sheet.EvalExpNum(text, failed);
  ASSERT_EQ(failed, textFailed) << "EvalExpNum \"" << text << "\"";
  ASSERT_EQ(Bits(fromSheet), Bits(fromText)) << "EvalExpNum \"" << text << "\"";
}

TEST(FormulaForm, GivesWhatTheTextGivesOnRandomFormulas)
{
  const auto sheet = ReferenceSheet();
  RandomFormula random(20260412);
  for (int i = 0; i < 30000; ++i)
    ExpectSameAsText(*sheet, random.Text());
}

TEST(FormulaForm, GivesWhatTheTextGivesOnChosenFormulas)
{
  const auto sheet = ReferenceSheet();
  const std::string nested = [] {
    std::string text;
    for (int depth = 1; depth <= FormulaText::kMaxNesting + 2; ++depth) {
      text += "(1+";
    }
    return text;
  }();
  const std::string cases[] = {
      "", " ", "=", "5+", "*3", "2*", "2*-3", "2--3", "-(2+3)", "(1+2", "1+2)", "(1)2", "2(3)", "sin(30)*-2",
      "sin+4", "sin", "sin(", "1/0", "0/0", "-0", "-A4", "A1/B1", "A1+B2", "1+C3", "A5", "E1", "D4*2+A2",
      "a1 + A 1", "1+(2+B2)*3", "3+)", "1,5*2+1)", "(((1)))", nested, nested.substr(0, nested.size() - 9),
      "sin(sin(sin(90)))", "1 2", "A1 A1", "\0"s, "1\0"s,
      // Divisors whose reciprocal through the power function is not
      // 1 / divisor: a literal's, taken once when the text is read,
      // must be the evaluation's.
      "A1/1923", "A1/0,499", "2/1923", "-A1*3/3,992/B1", "A1/8.379-A1/(1923)", "A1/0", "A1/-0", "A1/0/0",
      "A1/ 4 221",
      // Signs before an operand, after an operator as at the start.
      "2*-3", "2--3", "1-+2", "-sin(30)*-2", "1/-0", "0/-1", "--3", "A1*-1", "A1/-2", "10-2*-3", "2*+3",
      "A1/-B1", "-A4*-1", "2*- -(1", "5+-", "2*-", "A1 -1", "sin(30)--A1", "2*-C3"};
  for (const std::string& text : cases)
    ExpectSameAsText(*sheet, text);
}

TEST(FormulaForm, ATextThatReadsNoCellKeepsItsValueAlone)
{
  const std::vector<std::string> texts = {"1+2*sin(30)/(4-1)", "1.2.3+A1", "=1+(2*A1)", "=A1"};
  const FormulaForms forms = FormulaForms::Read(texts, true);
  ASSERT_EQ(forms.size(), 4u);
  EXPECT_FALSE(forms[0].ReadsCells());
  EXPECT_FALSE(forms[1].ReadsCells());    // fails before its reference
  EXPECT_EQ(forms[2].Terms().size(), 4u); // 1, the group, 2 and A1
  EXPECT_EQ(forms[3].Terms().size(), 1u);
}

// The sheet's other operations on texts, and its read of a cell, against the reference's:
// an operand alone, a function call alone, the bracket readings, every position of the
// grid and around it. A4 holds a negative zero, which an operand alone gives as it stands.
TEST(FormulaForm, TheSheetsOperationsGiveWhatTheReferenceGives)
{
  const auto sheet = ReferenceSheet();
  sheet->Data.At(4, 1)->SetValNum(-0.0, 0);
  FormulaEvaluator reference(*sheet);

  std::vector<std::string> texts = {"",
                                    "-",
                                    "+",
                                    ",",
                                    "-0",
                                    "-1,5",
                                    "+2",
                                    "7,",
                                    "1 2",
                                    "1.2.3",
                                    "=3",
                                    "1-2",
                                    "A",
                                    "A1",
                                    "a1",
                                    "A 1",
                                    "A4",
                                    "-A4",
                                    "B1",
                                    "B2",
                                    "C3",
                                    "D4",
                                    "A2",
                                    "E1",
                                    "A0",
                                    "A01",
                                    "AB",
                                    "A1B",
                                    "99999999999999999999",
                                    "1" + std::string(400, '0'),
                                    "\0"s,
                                    "sin(30",
                                    "SIN(A1*12",
                                    "sin(A4",
                                    "sin(-0",
                                    "sin(B2",
                                    "sin(C3",
                                    "sin",
                                    "sin(",
                                    "sinus(3",
                                    "sin(30)+1",
                                    "sin(1)2",
                                    "cos(1",
                                    "sin(sin(90",
                                    "(1+2)*3",
                                    "((1)+(2))",
                                    "sin(2*(3+1))+1",
                                    "sin)x(1)",
                                    ")("};
  RandomFormula random(20261213);
  for (int i = 0; i < 3000; ++i) {
    texts.push_back(random.Text());
    texts.push_back("sin(" + texts.back());
  }
  using Operation = double (*)(const CTableau&, FormulaEvaluator&, const std::string&, bool&, bool);
  const struct
  {
    const char* name;
    Operation evaluate;
  } operations[] = {
      {"EvalExpNum", [](const CTableau& s, FormulaEvaluator& r, const std::string& t, bool& err,
                        bool ref) { return ref ? r.EvalExpNum(t, err) : s.EvalExpNum(t, err); }},
      {"EvalBlocElem", [](const CTableau& s, FormulaEvaluator& r, const std::string& t, bool& err,
                          bool ref) { return ref ? r.EvalBlocElem(t, err) : s.EvalBlocElem(t, err); }},
      {"EvalFonction", [](const CTableau& s, FormulaEvaluator& r, const std::string& t, bool& err,
                          bool ref) { return ref ? r.EvalFonction(t, err) : s.EvalFonction(t, err); }},
  };
  for (const std::string& text : texts) {
    for (const auto& operation : operations) {
      bool referenceFailed = false;
      bool failed = true;
      const double expected = operation.evaluate(*sheet, reference, text, referenceFailed, true);
      const double value = operation.evaluate(*sheet, reference, text, failed, false);
      ASSERT_EQ(failed, referenceFailed) << operation.name << " \"" << text << "\"";
      ASSERT_EQ(Bits(value), Bits(expected))
          << operation.name << " \"" << text << "\": " << value << " vs " << expected;
    }
    for (std::int64_t start = -1; start <= 2; ++start) {
      std::int64_t pos = start, referencePos = start;
      ASSERT_EQ(sheet->LectureParent(text, pos), FormulaEvaluator::LectureParent(text, referencePos)) << text;
      ASSERT_EQ(pos, referencePos) << text;
      pos = referencePos = start;
      ASSERT_EQ(sheet->LectureFonction(text, pos), FormulaEvaluator::LectureFonction(text, referencePos))
          << text;
      ASSERT_EQ(pos, referencePos) << text;
    }
  }
  for (std::int64_t row = -1; row <= sheet->NbRangees + 1; ++row) {
    for (std::int64_t column = -1; column <= sheet->NbColonnes + 1; ++column) {
      bool referenceFailed = false;
      bool failed = !referenceFailed;
      const double expected = reference.LectureCellule(row, column, referenceFailed);
      const double value = sheet->LectureCellule(row, column, failed);
      EXPECT_EQ(failed, referenceFailed) << row << ", " << column;
      EXPECT_EQ(Bits(value), Bits(expected)) << row << ", " << column;
    }
  }
}

// Random sheets of number cells, labels, shapes and empty slots whose formulas read one
// another in every direction, cycles included.
class RandomSheet
{
public:
  RandomSheet(std::uint32_t seed, int rows, int columns) : random_(seed), rows_(rows), columns_(columns) {}

  // The same sheet each time for the same seed, with emptyRowsBelow empty rows under its
  // cells: the calculation reads a sheet its cells mostly fill through a table of its number
  // cells, a sparser one through its grid, and both must give what the texts give.
  std::shared_ptr<CTableau> Make(int emptyRowsBelow = 0)
  {
    std::mt19937 random = random_;
    auto sheet = MakeSheet(rows_ + emptyRowsBelow, columns_);
    std::uniform_int_distribution<int> kind(0, 9);
    for (int row = 1; row <= rows_; ++row) {
      for (int column = 1; column <= columns_; ++column) {
        const int k = kind(random);
        if (k == 0) continue;
        if (k == 1) {
          sheet->Data.Store(row, column, MakeLabel("x"));
        } else if (k == 2) {
          auto shape = std::make_shared<TestShape>(TypeCellule::Cube, 3);
          for (int i = 0; i < 3; ++i)
            shape->SetTEXT(Formula(random), i);
          sheet->Data.Store(row, column, shape);
        } else {
          sheet->Data.Store(row, column, MakeNumber(Formula(random)));
        }
      }
    }
    return sheet;
  }

  // The same edits each time for the same seed: some cells get another text, some slots
  // are emptied, some take a new number cell or a label.
  void Edit(CTableau& sheet, std::uint32_t seed) const
  {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> pick(0, 99);
    for (int row = 1; row <= rows_; ++row) {
      for (int column = 1; column <= columns_; ++column) {
        const int p = pick(random);
        const auto& cell = sheet.Data.At(row, column);
        if (p < 15 && cell && cell->GetType() != TypeCellule::Texte) {
          cell->SetTEXT(Formula(random), 0);
        } else if (p < 20) {
          sheet.Data.Store(row, column, nullptr);
        } else if (p < 25) {
          sheet.Data.Store(row, column, MakeNumber(Formula(random)));
        } else if (p < 28) {
          sheet.Data.Store(row, column, MakeLabel("y"));
        }
      }
    }
  }

  std::string Formula(std::mt19937& random) const
  {
    std::uniform_int_distribution<int> pick(0, 99);
    auto ref = [&] {
      // One row and one column past the grid now and then.
      std::string letters(1, static_cast<char>('A' + pick(random) % (columns_ + 1)));
      return letters + std::to_string(1 + pick(random) % (rows_ + 1));
    };
    const int p = pick(random);
    if (p < 25) return std::to_string(pick(random));
    if (p < 30) return RandomFormula(random()).Text();
    std::string text = pick(random) < 50 ? "=" : "";
    const int operands = 1 + pick(random) % 4;
    for (int i = 0; i < operands; ++i) {
      if (i > 0) text += "+-*/"[pick(random) % 4];
      text += pick(random) < 70 ? ref()
                                : (pick(random) < 50 ? "(" + ref() + "*2)" : std::to_string(pick(random)));
    }
    return text;
  }

private:
  std::mt19937 random_;
  int rows_, columns_;
};

void ExpectSameCells(const CTableau& engine, const CTableau& reference, const std::string& what)
{
  for (std::int64_t row = 1; row <= engine.NbRangees; ++row) {
    for (std::int64_t column = 1; column <= engine.NbColonnes; ++column) {
      const auto& a = engine.Data.At(row, column);
      const auto& b = reference.Data.At(row, column);
      ASSERT_EQ(a == nullptr, b == nullptr);
      if (!a) continue;
      ASSERT_EQ(a->bCalcul, b->bCalcul) << what << " at " << row << ", " << column << ": " << b->GetText(0);
      ASSERT_EQ(a->bError, b->bError) << what << " at " << row << ", " << column << ": " << b->GetText(0);
      for (std::int32_t i = 0; i < a->NbVal; ++i) {
        ASSERT_EQ(Bits(a->GetValNum(i)), Bits(b->GetValNum(i))) << what << " at " << row << ", " << column;
      }
    }
  }
}

TEST(FormulaForm, CalculGivesWhatTheTextCalculationGivesOnRandomSheets)
{
  for (std::uint32_t seed = 1; seed <= 1500; ++seed) {
    const int rows = 1 + static_cast<int>(seed % 7);
    RandomSheet random(seed, rows, 1 + static_cast<int>(seed * 7 % 5));
    const int emptyRowsBelow = seed % 2 == 0 ? 3 * rows : 0;
    auto engine = random.Make(emptyRowsBelow);
    auto reference = random.Make(emptyRowsBelow);
    engine->Calcul();
    TextCalculation(*reference).Calcul();
    ExpectSameCells(*engine, *reference, "seed " + std::to_string(seed));
    if (HasFatalFailure()) return;

    // Again over the forms already read, after values of a first calculation.
    engine->Calcul();
    TextCalculation(*reference).Calcul();
    ExpectSameCells(*engine, *reference, "again, seed " + std::to_string(seed));
    if (HasFatalFailure()) return;

    // After edits, which leave the order of the last calculation out of date.
    for (std::uint32_t round = 1; round <= 2; ++round) {
      random.Edit(*engine, seed * 31 + round);
      random.Edit(*reference, seed * 31 + round);
      engine->Calcul();
      TextCalculation(*reference).Calcul();
      ExpectSameCells(*engine, *reference, "edited, seed " + std::to_string(seed));
      if (HasFatalFailure()) return;
    }

    // One cell after another, as the sheet window calculates a cell it has just made: on the
    // calculated sheet, then after edits, on a sheet fresh from its cells, where each cell
    // calculates first the cells it reads.
    auto cellByCell = [&](const std::string& what) {
      for (std::int64_t row = 1; row <= engine->NbRangees; ++row) {
        for (std::int64_t column = 1; column <= engine->NbColonnes; ++column) {
          ASSERT_EQ(engine->CalculCell(row, column), TextCalculation(*reference).CalculCell(row, column));
        }
      }
      ExpectSameCells(*engine, *reference, what + ", seed " + std::to_string(seed));
    };
    cellByCell("cell by cell");
    if (HasFatalFailure()) return;
    random.Edit(*engine, seed * 31 + 3);
    random.Edit(*reference, seed * 31 + 3);
    cellByCell("cell by cell after edits");
    if (HasFatalFailure()) return;
    engine = random.Make(emptyRowsBelow);
    reference = random.Make(emptyRowsBelow);
    cellByCell("cell by cell on a sheet not calculated");
    if (HasFatalFailure()) return;
  }
}

// Every way a parameter text changes drops the form read from the old text: after it, the
// calculation gives the new text's value.
TEST(FormulaForm, EveryChangeOfATextDropsItsForm)
{
  const struct
  {
    const char* way;
    void (*change)(CCellule& cell);
  } cases[] = {
      {"SetTEXT", [](CCellule& cell) { cell.SetTEXT("=7", 0); }},
      {"a write through []", [](CCellule& cell) { cell.Text[0] = "=7"; }},
      {"Set", [](CCellule& cell) { cell.Text.Set(0, "=7"); }},
      {"the whole array",
       [](CCellule& cell) {
         cell.Text = {"=7", ""};
       }},
      {"the array of another cell", [](CCellule& cell) { cell.Text = MakeNumber("=7")->Text; }},
      {"a text copied from another index",
       [](CCellule& cell) {
         cell.Text[1] = "=7";
         cell.Text[0] = cell.Text[1];
       }},
      {"shrunk and grown",
       [](CCellule& cell) {
         cell.Text.resize(0);
         cell.Text.resize(2);
         cell.Text[0] = "7";
       }},
      {"a document record",
       [](CCellule& cell) {
         auto saved = MakeNumber("=7");
         std::ostringstream out;
         DocumentWriter writer(out);
         saved->Write(writer);
         std::istringstream in(out.str());
         DocumentReader reader(in);
         ASSERT_TRUE(cell.Read(reader));
       }},
  };
  for (const auto& c : cases) {
    auto sheet = MakeSheet(2, 2);
    sheet->Data.Store(1, 1, MakeNumber("=3+4*A2"));
    sheet->Data.Store(2, 1, MakeNumber("0"));
    sheet->Calcul();
    CCellule& cell = *sheet->Data.At(1, 1);
    ASSERT_EQ(cell.GetValNum(0), 3) << c.way;
    sheet->Data.At(2, 1)->SetTEXT("1", 0);
    c.change(cell);
    sheet->Calcul();
    EXPECT_EQ(cell.GetValNum(0), 7) << c.way;
    EXPECT_TRUE(cell.bCalcul) << c.way;
    EXPECT_EQ(sheet->Data.At(2, 1)->GetValNum(0), 1) << c.way;
  }
}

} // namespace
