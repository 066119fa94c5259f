#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shapes/EveryClassCellMaker.h"
#include "sheet/CCellule.h"
#include "sheetwindow/CellClipboardText.h"

namespace {

std::vector<std::string> Texts(const CCellule& cell)
{
  std::vector<std::string> texts;
  for (std::int32_t i = 0; i < cell.NbVal; ++i)
    texts.push_back(cell.GetText(i));
  return texts;
}

// The parameter texts of a new cell of that class, with some of them replaced.
std::vector<std::string> DefaultsWith(std::int64_t code, const std::map<int, std::string>& replaced)
{
  std::vector<std::string> texts = Texts(*EveryClassCellMaker().Make(code));
  for (const auto& [index, text] : replaced)
    texts.at(static_cast<std::size_t>(index)) = text;
  return texts;
}

std::shared_ptr<CCellule> MakeCell(std::int64_t code, const std::string& label,
                                   const std::map<int, std::string>& texts)
{
  std::shared_ptr<CCellule> cell = EveryClassCellMaker().Make(code);
  cell->SetNom(label);
  for (const auto& [index, text] : texts)
    cell->SetTEXT(text, index);
  return cell;
}

} // namespace

// What copy writes, byte for byte: other programs and older copies read exactly this.
TEST(CellClipboardText, EncodesEachKindOfCellWithCarriageReturns)
{
  struct Case
  {
    std::shared_ptr<CCellule> cell;
    std::string expected;
  };
  const Case cases[] = {
      {MakeCell(TypeCellule::Texte, "Total \xC3\xA9t\xC3\xA9", {}), "01\rTotal \xC3\xA9t\xC3\xA9"},
      {MakeCell(TypeCellule::Texte, "", {}), "01\r"},
      {MakeCell(TypeCellule::Nombre, "", {{0, "=A1*2"}}), "02\r=A1*2\r"},
      {MakeCell(TypeCellule::Nombre, "", {}), "02\r\r"},
      {MakeCell(TypeCellule::Point, "name", {{0, "1,5"}, {3, ""}}), "10\r1,5\r0\r0\r\r"},
      {MakeCell(TypeCellule::Cube, "", {}), "30\r0\r0\r0\r0\r0\r0\r10\r7\r4\r"},
      {MakeCell(TypeCellule::Cylindre, "", {{8, "=B2"}}), "40\r0\r0\r0\r0\r0\r0\r10\r5\r=B2\r"},
      // A line break of a document made elsewhere: a space in a formula or parameter text,
      // which has one line; kept in a label, which runs to the end.
      {MakeCell(TypeCellule::Texte, "a\rb\r\nc\n", {}), "01\ra\rb\r\nc\n"},
      {MakeCell(TypeCellule::Nombre, "", {{0, "=1\r\n+2\n"}}), "02\r=1 +2 \r"},
      {MakeCell(TypeCellule::Point, "", {{0, "1\r2"}, {1, "\n\r"}, {2, "3\r\n4"}}), "10\r1 2\r  \r3 4\r3\r"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CellClipboardText::Encode(*c.cell), c.expected);
}

// Every class comes back as itself with the same texts; a shape's name and outline flag stay
// behind, and the values wait for a calculation.
TEST(CellClipboardText, EveryCellClassComesBackFromItsText)
{
  const std::map<int, std::string> shapeTexts = {{0, "=A1+1"}, {1, ""}, {2, "\xE2\x88\x9A-2,5"}, {3, "7"}};
  struct Case
  {
    std::int64_t code;
    std::string label;
    std::map<int, std::string> texts;
  };
  const Case cases[] = {
      {TypeCellule::Texte, "", {}},
      {TypeCellule::Texte, "Surface \xE2\x80\x94 m\xC2\xB2", {}},
      {TypeCellule::Nombre, "", {{0, "=A1*2"}}},
      {TypeCellule::Nombre, "", {{0, ""}}},
      {TypeCellule::Point, "", shapeTexts},
      {TypeCellule::Ligne, "", shapeTexts},
      {TypeCellule::PlanX, "", shapeTexts},
      {TypeCellule::PlanY, "", shapeTexts},
      {TypeCellule::PlanZ, "", shapeTexts},
      {TypeCellule::Cube, "", shapeTexts},
      {TypeCellule::Cylindre, "", shapeTexts},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    std::shared_ptr<CCellule> original = MakeCell(c.code, c.label, c.texts);
    if (original->IsShape()) {
      original->SetNom("named");
      original->bAffTrait = true;
      original->SetValNum(12.0, 0);
    }
    const std::shared_ptr<CCellule> pasted = CellClipboardText::Decode(CellClipboardText::Encode(*original));
    ASSERT_NE(pasted, nullptr);
    const std::shared_ptr<CCellule> fresh = EveryClassCellMaker().Make(c.code);
    EXPECT_EQ(pasted->GetType(), c.code);
    EXPECT_EQ(Texts(*pasted), Texts(*original));
    EXPECT_EQ(pasted->GetNom(), original->IsShape() ? "" : c.label);
    EXPECT_EQ(pasted->bAffTrait, fresh->bAffTrait);
    EXPECT_EQ(pasted->GetValNum(0), 0.0);
  }
}

// Line ends as other programs leave them (CR LF, LF alone), codes written without their
// leading zero, values missing at the end or beyond the class's parameters.
TEST(CellClipboardText, ReadsTextsThatCopyDidNotWrite)
{
  using TextList = std::vector<std::string>;
  struct Case
  {
    const char* text;
    std::int64_t code;
    std::string label;
    TextList texts;
  };
  const Case cases[] = {
      {"01\r\nline ends CR LF", TypeCellule::Texte, "line ends CR LF", {}},
      {"01\nline ends LF", TypeCellule::Texte, "line ends LF", {}},
      {"1\rno leading zero", TypeCellule::Texte, "no leading zero", {}},
      {"+1\rsigned", TypeCellule::Texte, "signed", {}},
      {"1.\rfraction dropped", TypeCellule::Texte, "fraction dropped", {}},
      // The label is the whole rest, line ends included.
      {"01\ra\rb\n", TypeCellule::Texte, "a\rb\n", {}},
      {"02\r\n=A1*2\r\n", TypeCellule::Nombre, "", {"=A1*2"}},
      {"2\n=A1*2\n", TypeCellule::Nombre, "", {"=A1*2"}},
      {"02\r7", TypeCellule::Nombre, "", {"7"}},
      {"10\r\n1\r\n\r\n3\r\n4\r\n", TypeCellule::Point, "", {"1", "", "3", "4"}},
      {"10\n1\n\n3\n4\n", TypeCellule::Point, "", {"1", "", "3", "4"}},
      {"10\r1\r2\r3\r4\r5\r6\r", TypeCellule::Point, "", {"1", "2", "3", "4"}},
      // Short texts: what is there is read, up to the end and no further.
      {"30\r", TypeCellule::Cube, "", DefaultsWith(TypeCellule::Cube, {})},
      {"30\r0\r", TypeCellule::Cube, "", DefaultsWith(TypeCellule::Cube, {{0, "0"}})},
      {"30\r5\r6", TypeCellule::Cube, "", DefaultsWith(TypeCellule::Cube, {{0, "5"}, {1, "6"}})},
      {"40\r1\r\r", TypeCellule::Cylindre, "", DefaultsWith(TypeCellule::Cylindre, {{0, "1"}, {1, ""}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
    const std::shared_ptr<CCellule> cell = CellClipboardText::Decode(c.text);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetType(), c.code);
    EXPECT_EQ(cell->GetNom(), c.label);
    EXPECT_EQ(Texts(*cell), c.texts);
  }
}

// Text that names no cell makes none: paste must then leave the sheet alone.
TEST(CellClipboardText, TextThatNamesNoCellMakesNone)
{
  const char* texts[] = {
      "",          // an empty clipboard
      "Bonjour",   // another program's text
      "1",         // a known code with no line end
      "30",        //
      "30 \r1\r",  // something between the code and its line end
      "02x\r1\r",  //
      "\r01\r",    // no code at all
      "00\r",      // an empty slot's code
      "99\r1\r",   // no such class
      "-1\r",      //
      "12\r1\r2\r" // between the classes
  };
  for (const char* text : texts)
    EXPECT_EQ(CellClipboardText::Decode(text), nullptr) << testing::PrintToString(std::string(text));
}
