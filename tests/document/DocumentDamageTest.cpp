/*
 * Feeds saved document bytes that are cut short or altered back through the reader, and checks
 * which cells and settings survive. ReadDamaged is the shared path: it scopes a recording message
 * sink to one read and requires that read to report itself not whole, with message 3 recorded
 * exactly once. ExpectNewSheet and ExpectDefaultOptions describe what a refused header leaves: a
 * 200 by 50 grid with height 20 and width 80, no cells, and all five options at 1. EntryEnds finds
 * where each slot's entry ends, so the truncation test knows which cells must come back.
 */
#include "DocumentTestSupport.h"
#include "SheetTestCells.h"
#include "doubles/RecordingMessageSink.h"
#include "shapes/CCelCube.h"
#include "shapes/CCelCyl.h"
#include "shapes/CCelPt.h"
#include "sheet/Module1.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class DocumentDamageTest : public ::testing::Test
{
protected:
  // Reads bytes that must be refused: the coded message 3 exactly once.
  std::shared_ptr<CTableau> ReadDamaged(const std::string& bytes)
  {
    RecordingMessageSink messages;
    ScopedMessageSink use(messages);
    bool whole = true;
    auto sheet = ReadBack(bytes, &whole);
    EXPECT_FALSE(whole);
    EXPECT_EQ(messages.messages, std::vector<std::string>{Module1::MsgErreurText(3)});
    return sheet;
  }
};

void ExpectNewSheet(const CTableau& sheet)
{
  EXPECT_EQ(sheet.NbRangees, 200);
  EXPECT_EQ(sheet.NbColonnes, 50);
  EXPECT_EQ(sheet.HautRangees, 20);
  EXPECT_EQ(sheet.LargColonnes, 80);
  bool anyCell = false;
  sheet.Data.ForEachCell([&](auto, auto, const auto&) { anyCell = true; });
  EXPECT_FALSE(anyCell);
}

void ExpectDefaultOptions(const CTableau& sheet)
{
  for (std::int64_t value :
       {sheet.SensLectHori, sheet.SensLectVerti, sheet.AffContour, sheet.AffSurface, sheet.AffSurfGris}) {
    EXPECT_EQ(value, 1);
  }
}

// A small document of every kind of record, with empty slots between.
std::shared_ptr<CTableau> SmallSheet()
{
  auto sheet = std::make_shared<CTableau>();
  sheet->InitTableau(3, 3, 20, 80);
  sheet->Data.Store(1, 1, MakeLabel("Côté"));
  sheet->Data.Store(1, 3, MakeNumber("=A1+2"));
  sheet->Data.Store(2, 2, std::make_shared<CCelPt>());
  auto cylinder = std::make_shared<CCelCyl>();
  cylinder->SetValNum(12.0, 8); // as it reads back
  sheet->Data.Store(3, 1, cylinder);
  sheet->Data.Store(3, 3, MakeNumber("4,5"));
  // This value is off its default, so a read that reached the trailer would fail
  // ExpectDefaultOptions; every cut below stops before the trailer.
  sheet->AffSurface = 0;
  return sheet;
}

// Byte offset at which each slot's entry ends, from saving the sheet with every later slot emptied.
std::vector<std::size_t> EntryEnds(const CTableau& sheet)
{
  std::vector<std::size_t> ends;
  const std::int64_t slots = sheet.NbRangees * sheet.NbColonnes;
  for (std::int64_t k = 0; k < slots; ++k) {
    CTableau prefix;
    prefix.InitTableau(sheet.NbRangees, sheet.NbColonnes, sheet.HautRangees, sheet.LargColonnes);
    for (std::int64_t j = 0; j <= k; ++j) {
      // Slots run row by row: with 3 columns, slot 4 is row 2, column 2.
      const std::int64_t row = j / sheet.NbColonnes + 1, column = j % sheet.NbColonnes + 1;
      prefix.Data.Store(row, column, sheet.Data.At(row, column));
    }
    // An empty slot saves as one 4-byte code and the trailer is 20 bytes. Removing those for every
    // slot after k leaves the offset just past slot k's entry.
    ends.push_back(SavedBytes(prefix).size() - 20 - 4 * static_cast<std::size_t>(slots - k - 1));
  }
  return ends;
}

} // namespace

TEST_F(DocumentDamageTest, AFileCutAtAnyByteKeepsTheCellsReadWhole)
{
  auto saved = SmallSheet();
  const std::string bytes = SavedBytes(*saved);
  const std::vector<std::size_t> ends = EntryEnds(*saved);
  // 16 header bytes plus one 4-byte code for each of the 9 slots, so any cut under 52 bytes must
  // give a new sheet.
  const std::size_t headerAndCodes = 16 + 9 * 4;

  for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
    SCOPED_TRACE(testing::Message() << "cut at " << cut << " of " << bytes.size());
    auto read = ReadDamaged(bytes.substr(0, cut));
    ExpectDefaultOptions(*read);
    if (cut < headerAndCodes) {
      // Too short to hold even the grid's type codes: the header is not trusted.
      ExpectNewSheet(*read);
      continue;
    }
    ASSERT_EQ(read->NbRangees, 3);
    ASSERT_EQ(read->NbColonnes, 3);
    for (std::int64_t k = 0; k < 9; ++k) {
      const std::int64_t row = k / 3 + 1, column = k % 3 + 1;
      const auto& original = saved->Data.At(row, column);
      const auto& back = read->Data.At(row, column);
      // An empty original slot must stay empty; a filled one comes back only if its whole entry
      // lies before the cut.
      const bool readWhole = ends[static_cast<std::size_t>(k)] <= cut;
      ASSERT_EQ(back != nullptr, original && readWhole) << "slot " << k;
      if (back) ExpectSameStoredCell(*back, *original);
    }
  }
}

TEST_F(DocumentDamageTest, AHeaderThatCannotSizeAGridGivesANewSheet)
{
  const std::string good = SavedBytes(*SmallSheet());
  // Overwrites rows, columns, row height and column width, the four 32-bit header values at
  // offsets 0, 4, 8 and 12, and leaves the entries and trailer untouched.
  auto withHeader = [&](std::int32_t rows, std::int32_t columns, std::int32_t height, std::int32_t width) {
    std::string bytes = good;
    PutInt32(bytes, 0, rows);
    PutInt32(bytes, 4, columns);
    PutInt32(bytes, 8, height);
    PutInt32(bytes, 12, width);
    return bytes;
  };
  const struct
  {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"no rows", withHeader(0, 3, 20, 80)},
      {"negative columns", withHeader(3, -3, 20, 80)},
      {"more slots than a sheet holds", withHeader(1001, 1000, 20, 80)},
      {"a product that overflows 32 bits", withHeader(0x10000, 0x10000, 20, 80)},
      {"more columns than a row holds", withHeader(1, 200000, 20, 80)},
      {"more slots than the file has bytes for", withHeader(3, 300, 20, 80)},
      {"row height 0", withHeader(3, 3, 0, 80)},
      {"negative column width", withHeader(3, 3, 20, -1)},
      {"an empty file", ""},
      {"half a header", good.substr(0, 10)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto read = ReadDamaged(c.bytes);
    ExpectNewSheet(*read);
    ExpectDefaultOptions(*read);
    EXPECT_FALSE(read->Modif);
  }

  // What the sheet held before is gone, as with any document read.
  auto sheet = SmallSheet();
  sheet->Modif = true;
  RecordingMessageSink messages;
  ScopedMessageSink use(messages);
  std::istringstream in(withHeader(0, 0, 0, 0));
  // The read returns false, and Modif ends cleared even though it was set before the read.
  EXPECT_FALSE(sheet->ReadTableau(in, DocumentCellMaker()));
  ExpectNewSheet(*sheet);
  EXPECT_FALSE(sheet->Modif);
}

TEST_F(DocumentDamageTest, ARecordThatDoesNotFitItsCellEndsTheReading)
{
  // A1 a label, B1 a box (the record damaged below), C1 a number.
  auto sheet = std::make_shared<CTableau>();
  sheet->InitTableau(1, 3, 20, 80);
  sheet->Data.Store(1, 1, MakeLabel("début"));
  sheet->Data.Store(1, 2, std::make_shared<CCelCube>());
  sheet->Data.Store(1, 3, MakeNumber("7"));
  sheet->AffContour = 0;
  const std::string good = SavedBytes(*sheet);
  // After the 16 header bytes comes the label's entry: code, repeated code, count 0, one length
  // byte and the 6 UTF-8 bytes of "début". That is 19 bytes, so the box starts at offset 35.
  const std::size_t box = 16 + 4 + 4 + 4 + 1 + 6; // the box's entry code
  ASSERT_EQ(good.substr(box, 8), Int32Bytes(30) + Int32Bytes(30));
  // Counted back from the trailer: code, repeated code, count, the empty label's length byte, the
  // length byte and single byte of "7", and an 8-byte value. So number + 12 is the label length
  // and number + 13 the text length.
  const std::size_t number = good.size() - 20 - (4 + 4 + 4 + 1 + 2 + 8); // the number's entry code
  ASSERT_EQ(good.substr(number, 8), Int32Bytes(2) + Int32Bytes(2));

  auto with = [&](std::size_t offset, const std::string& replacement) {
    std::string bytes = good;
    bytes.replace(offset, replacement.size(), replacement);
    return bytes;
  };
  const struct
  {
    const char* name;
    std::string bytes;
    // Damage to the box's entry also loses the number after it, while damage inside the number's
    // entry keeps the box.
    bool boxRead, numberRead;
  } cases[] = {
      {"repeated code of a larger cell", with(box + 4, Int32Bytes(40)), false, false},
      {"repeated code of a smaller cell", with(box + 4, Int32Bytes(10)), false, false},
      {"repeated code 0", with(box + 4, Int32Bytes(0)), false, false},
      {"negative count", with(box + 8, Int32Bytes(-1)), false, false},
      {"more parameters than the box holds", with(box + 8, Int32Bytes(11)), false, false},
      {"a count near 2^31", with(box + 8, Int32Bytes(0x7FFFFFFF)), false, false},
      {"unknown code", with(box, Int32Bytes(41)), false, false},
      {"negative code", with(box, Int32Bytes(-30)), false, false},
      {"a text longer than what is left", with(number + 13, std::string(1, '\xFF')), true, false},
      {"a label longer than what is left", with(number + 12, std::string(1, '\xFF')), true, false},
      {"no trailer", good.substr(0, good.size() - 20), true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto read = ReadDamaged(c.bytes);
    // The label before the damage is read in every case, and the options stay at their defaults
    // because the reading stops before the trailer.
    ASSERT_EQ(read->NbColonnes, 3);
    ASSERT_TRUE(read->Data.At(1, 1));
    EXPECT_EQ(read->Data.At(1, 1)->Nom, "début");
    EXPECT_EQ(read->Data.At(1, 2) != nullptr, c.boxRead);
    EXPECT_EQ(read->Data.At(1, 3) != nullptr, c.numberRead);
    ExpectDefaultOptions(*read);
  }
}
