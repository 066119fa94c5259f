/*
 * Pins the saved document's bytes and its round trip. As the byte checks show, a document is a
 * 16-byte header of four 32-bit values (rows, columns, row height, column width), then one entry
 * per slot in row order, with an empty slot written as a 4-byte zero, then a 20-byte trailer of
 * five options. Tests build sheets, compare SavedBytes with hand-built bytes, and read them back
 * through ReadBack or ReadTableau. They also check the refusals: an unknown cell code stops the
 * reading with message 3, and a failed or impossible save leaves Modif set.
 */
#include "DocumentTestSupport.h"
#include "SheetTestCells.h"
#include "TestStreamBufs.h"
#include "doubles/RecordingMessageSink.h"
#include "shapes/CCelCube.h"
#include "shapes/CCelCyl.h"
#include "shapes/CCelLigne.h"
#include "shapes/CCelPlanX.h"
#include "shapes/CCelPlanY.h"
#include "shapes/CCelPlanZ.h"
#include "shapes/CCelPt.h"
#include "shapes/EveryClassCellMaker.h"
#include "sheet/Module1.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

const std::string kUnknownCell = Module1::MsgErreurText(3);

class DocumentStreamTest : public ::testing::Test
{
protected:
  // Declared before the scoped sink, so the sink is built after it and removed before it; every
  // test starts with no recorded message.
  RecordingMessageSink messages;
  ScopedMessageSink useMessages{messages};
};

// Every cell class, with labels and texts beyond ASCII, values of every kind, and the
// display options a user can leave.
std::shared_ptr<CTableau> MixedSheet()
{
  auto sheet = std::make_shared<CTableau>();
  sheet->InitTableau(4, 5, 25, 90);
  sheet->Data.Store(1, 1, MakeLabel("Boîte à œufs ✓"));
  auto number = MakeNumber("=A2*1,5");
  number->SetValNum(-2.25, 0);
  sheet->Data.Store(1, 3, number);
  std::shared_ptr<CCellule> shapes[] = {std::make_shared<CCelPt>(),    std::make_shared<CCelLigne>(),
                                        std::make_shared<CCelPlanX>(), std::make_shared<CCelPlanY>(),
                                        std::make_shared<CCelPlanZ>(), std::make_shared<CCelCube>(),
                                        std::make_shared<CCelCyl>()};
  // Shapes go to every other slot from 5 to 17, counted row by row in the 4 by 5 grid: slot 7 is
  // row 2, column 2, and slot 17 is row 4, column 2.
  std::int64_t slot = 5;
  for (auto& shape : shapes) {
    shape->SetNom("Pièce " + std::to_string(slot) + " — été");
    for (std::int32_t i = 0; i < shape->NbVal; ++i) {
      shape->SetTEXT("=B" + std::to_string(i + 1) + "+" + std::to_string(slot), i);
      // slot + i/8 is exact in binary, so values compare exactly after the round trip.
      shape->SetValNum(static_cast<double>(slot) + i / 8.0, i);
    }
    sheet->Data.Store((slot - 1) / 5 + 1, (slot - 1) % 5 + 1, shape);
    slot += 2;
  }
  // Values a calculation can leave: division by zero and its 0/0.
  shapes[5]->SetValNum(std::numeric_limits<double>::infinity(), 6);
  shapes[5]->SetValNum(std::numeric_limits<double>::quiet_NaN(), 7);
  // Facets are set to 12 as both text and value, since a cylinder reads back with 12 facets
  // whatever was saved.
  shapes[6]->SetTEXT("12", 8);
  shapes[6]->SetValNum(12.0, 8);
  // Three options are set off their defaults, so the trailer's reading shows in the result.
  sheet->SensLectHori = -1;
  sheet->AffContour = 0;
  sheet->AffSurfGris = 0;
  return sheet;
}

} // namespace

TEST_F(DocumentStreamTest, AnEmptyNewSheetIs40036Bytes)
{
  auto sheet = MakeSheet();
  const std::string bytes = SavedBytes(*sheet);
  // 16 header bytes, 200 times 50 empty slots of 4 bytes each, and 20 trailer bytes: 16 + 40000 +
  // 20.
  ASSERT_EQ(bytes.size(), 40036u);
  EXPECT_EQ(bytes.substr(0, 16), Int32Bytes(200) + Int32Bytes(50) + Int32Bytes(20) + Int32Bytes(80));
  EXPECT_EQ(bytes.substr(16, 40000), std::string(40000, '\0'));
  EXPECT_EQ(bytes.substr(40016),
            Int32Bytes(1) + Int32Bytes(1) + Int32Bytes(1) + Int32Bytes(1) + Int32Bytes(1));
}

TEST_F(DocumentStreamTest, ANumberCellTakes27Bytes)
{
  auto sheet = MakeSheet(1, 1);
  auto cell = MakeNumber("=A1+2");
  cell->SetValNum(3.0, 0);
  sheet->Data.Store(1, 1, cell);
  const std::string bytes = SavedBytes(*sheet);
  ASSERT_EQ(bytes.size(), 16u + 27u + 20u);
  // Code 2 twice, one parameter, length 0 for the empty label, length 5 and "=A1+2", then the
  // value 3.0 as 8 little-endian IEEE bytes.
  EXPECT_EQ(bytes.substr(16, 27), Int32Bytes(2) + Int32Bytes(2) + Int32Bytes(1) + std::string(1, '\0') +
                                      "\x05=A1+2" + std::string("\0\0\0\0\0\0\x08\x40", 8));
}

TEST_F(DocumentStreamTest, ATextCellWritesItsLabelAndNoParameter)
{
  auto sheet = MakeSheet(1, 1);
  sheet->Data.Store(1, 1, MakeLabel("Été"));
  const std::string bytes = SavedBytes(*sheet);
  // Header and trailer are dropped. "Été" is 5 UTF-8 bytes, and count 0 means no text or value
  // follows.
  EXPECT_EQ(bytes.substr(16, bytes.size() - 36),
            Int32Bytes(1) + Int32Bytes(1) + Int32Bytes(0) + "\x05" + "Été");
}

TEST_F(DocumentStreamTest, EveryCellClassComesBackAsSavedAndNotCalculated)
{
  auto saved = MixedSheet();
  bool whole = false;
  auto read = ReadBack(SavedBytes(*saved), &whole);
  EXPECT_TRUE(whole);
  EXPECT_TRUE(messages.messages.empty());

  EXPECT_EQ(read->NbRangees, 4);
  EXPECT_EQ(read->NbColonnes, 5);
  EXPECT_EQ(read->HautRangees, 25);
  EXPECT_EQ(read->LargColonnes, 90);
  EXPECT_EQ(read->SensLectHori, -1);
  EXPECT_EQ(read->SensLectVerti, 1);
  EXPECT_EQ(read->AffContour, 0);
  EXPECT_EQ(read->AffSurface, 1);
  EXPECT_EQ(read->AffSurfGris, 0);
  EXPECT_FALSE(read->Modif);
  for (std::int64_t row = 1; row <= 4; ++row) {
    for (std::int64_t column = 1; column <= 5; ++column) {
      SCOPED_TRACE(testing::Message() << "row " << row << " column " << column);
      const auto& original = saved->Data.At(row, column);
      const auto& back = read->Data.At(row, column);
      ASSERT_EQ(back == nullptr, original == nullptr);
      if (!original) continue;
      ExpectSameStoredCell(*back, *original);
      // Compares the dynamic class, not just the stored type code.
      EXPECT_EQ(typeid(*back), typeid(*original));
      EXPECT_FALSE(back->bCalcul);
      EXPECT_FALSE(back->bError);
      // What the document does not keep comes from the class's constructor.
      EXPECT_EQ(back->Commentaire(), EveryClassCellMaker().Make(original->Type)->Commentaire());
    }
  }
}

TEST_F(DocumentStreamTest, ReadingStartsFromAFreshGridUnmodified)
{
  const std::string bytes = SavedBytes(*MixedSheet());
  auto sheet = MakeSheet(10, 10);
  sheet->Data.Store(1, 2, MakeLabel("ancien")); // a slot the document leaves empty
  // Cursor, scroll position, bounds and Modif are all set away from what a fresh read leaves, to
  // show that reading resets them.
  sheet->xCell = 7;
  sheet->yCell = 9;
  sheet->Xpos = 160;
  sheet->Ypos = 60;
  sheet->Xmini = -3.0;
  sheet->Zmaxi = 8.0;
  sheet->Modif = true;
  std::istringstream in(bytes);
  ASSERT_TRUE(sheet->ReadTableau(in, DocumentCellMaker()));
  EXPECT_FALSE(sheet->Data.At(1, 2));
  EXPECT_EQ(sheet->xCell, 1);
  EXPECT_EQ(sheet->yCell, 1);
  EXPECT_EQ(sheet->Xpos, 0);
  EXPECT_EQ(sheet->Ypos, 0);
  EXPECT_EQ(sheet->Xmini, 0.0);
  EXPECT_EQ(sheet->Zmaxi, 0.0);
  EXPECT_FALSE(sheet->Modif);
  // Saving the read sheet again gives the very same bytes.
  EXPECT_EQ(SavedBytes(*sheet), bytes);
}

TEST_F(DocumentStreamTest, ACylinderAlwaysComesBackWithTwelveFacets)
{
  auto sheet = MakeSheet(1, 2);
  auto cylinder = std::make_shared<CCelCyl>();
  cylinder->SetTEXT("=A1*3", 8);
  cylinder->SetValNum(36.0, 8);
  sheet->Data.Store(1, 2, cylinder);
  auto read = ReadBack(SavedBytes(*sheet));
  const auto& back = read->Data.At(1, 2);
  ASSERT_TRUE(back);
  // Whatever formula and value were saved for the facets, parameter 8 comes back as text "12" and
  // value 12.
  EXPECT_EQ(back->NbVal, 9);
  EXPECT_EQ(back->GetText(8), "12");
  EXPECT_EQ(back->GetValNum(8), 12.0);
}

TEST_F(DocumentStreamTest, TheTrailerIsDecodedValueByValue)
{
  // As the cases show, the two reading directions become 1 from a stored 0 or 1 and -1 from
  // anything else. The three display options become 1 only from a stored 1, and 0 otherwise.
  const struct
  {
    std::int32_t stored[5];
    std::int64_t expected[5];
  } cases[] = {
      {{0, 1, 1, 1, 1}, {1, 1, 1, 1, 1}},
      {{-1, 2, 0, 2, -1}, {-1, -1, 0, 0, 0}},
      {{-5, 0, 0, 0, 1}, {-1, 1, 0, 0, 1}},
      {{1, -1, 2, -1, 0}, {1, -1, 0, 0, 0}},
  };
  // A 1 by 1 empty sheet is 16 header bytes and one 4-byte slot, so its trailer starts at offset
  // 20.
  const std::string empty = SavedBytes(*MakeSheet(1, 1));
  for (const auto& c : cases) {
    std::string bytes = empty;
    for (int i = 0; i < 5; ++i)
      PutInt32(bytes, 20 + 4 * i, c.stored[i]);
    auto read = ReadBack(bytes);
    const std::int64_t got[5] = {read->SensLectHori, read->SensLectVerti, read->AffContour, read->AffSurface,
                                 read->AffSurfGris};
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(got[i], c.expected[i]) << "value " << i << " stored " << c.stored[i];
  }
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(DocumentStreamTest, AnUnknownCellEndsTheReadingWithMessageThree)
{
  auto sheet = MakeSheet(2, 3);
  sheet->Data.Store(1, 1, MakeLabel("un"));
  sheet->Data.Store(1, 2, MakeNumber("2"));
  sheet->Data.Store(1, 3, std::make_shared<CCelCube>());
  // The fourth entry starts where the first row's entries end.
  auto firstRow = MakeSheet(1, 3);
  for (std::int64_t column = 1; column <= 3; ++column)
    firstRow->Data.Store(1, column, sheet->Data.At(1, column));
  // The header and first row save the same in both sheets, so the 1 by 3 sheet's size less its
  // trailer is the fourth entry's offset.
  const std::size_t fourth = SavedBytes(*firstRow).size() - 20;

  sheet->Data.Store(2, 1, MakeNumber("4"));
  sheet->Data.Store(2, 2, MakeLabel("cinq"));
  sheet->AffContour = 0;
  sheet->SensLectVerti = -1;
  std::string bytes = SavedBytes(*sheet);
  ASSERT_EQ(bytes.substr(fourth, 8), Int32Bytes(2) + Int32Bytes(2));
  // Replaces the number's type code with 7, a code the reader does not know. The reading stops
  // there: the first row is kept, the second stays empty, and the trailer is never reached, so
  // AffContour and SensLectVerti read as defaults.
  PutInt32(bytes, fourth, 7);

  bool whole = true;
  auto read = ReadBack(bytes, &whole);
  EXPECT_FALSE(whole);
  EXPECT_EQ(messages.messages, std::vector<std::string>{kUnknownCell});
  ASSERT_TRUE(read->Data.At(1, 1) && read->Data.At(1, 2) && read->Data.At(1, 3));
  EXPECT_EQ(read->Data.At(1, 1)->Nom, "un");
  EXPECT_EQ(read->Data.At(1, 2)->GetText(0), "2");
  EXPECT_EQ(read->Data.At(1, 3)->Type, TypeCellule::Cube);
  for (std::int64_t column = 1; column <= 3; ++column)
    EXPECT_FALSE(read->Data.At(2, column));
  EXPECT_EQ(read->SensLectHori, 1);
  EXPECT_EQ(read->SensLectVerti, 1);
  EXPECT_EQ(read->AffContour, 1);
  EXPECT_EQ(read->AffSurface, 1);
  EXPECT_EQ(read->AffSurfGris, 1);
}

TEST_F(DocumentStreamTest, SavingClearsModifOnlyWhenEverythingWasWritten)
{
  auto sheet = MixedSheet();
  const std::string bytes = SavedBytes(*sheet);
  // These limits cut the write at the start, inside the header, right after it, halfway, and one
  // byte short.
  for (std::size_t limit :
       {std::size_t{0}, std::size_t{3}, std::size_t{16}, bytes.size() / 2, bytes.size() - 1}) {
    sheet->Modif = true;
    LimitedStreamBuf disk(limit);
    std::ostream out(&disk);
    EXPECT_FALSE(sheet->SaveTableau(out)) << limit;
    EXPECT_TRUE(sheet->Modif) << limit;
  }
  {
    // Every byte taken, but the flush at the end fails.
    sheet->Modif = true;
    FailingFlushStreamBuf disk;
    std::ostream out(&disk);
    EXPECT_FALSE(sheet->SaveTableau(out));
    EXPECT_TRUE(sheet->Modif);
  }
  sheet->Modif = true;
  // A stream with room for every byte is the only case here that clears Modif, and it receives
  // exactly the expected bytes.
  LimitedStreamBuf disk(bytes.size());
  std::ostream out(&disk);
  EXPECT_TRUE(sheet->SaveTableau(out));
  EXPECT_FALSE(sheet->Modif);
  EXPECT_EQ(disk.bytes(), bytes);
}

TEST_F(DocumentStreamTest, ASheetNoDocumentCanDescribeIsNotWritten)
{
  const struct
  {
    const char* name;
    std::int64_t rows, columns, rowHeight, columnWidth;
  } cases[] = {
      {"no rows", 0, 50, 20, 80},
      {"row height 0", 200, 50, 0, 80},
      {"negative column width", 200, 50, 20, -80},
      {"column width beyond 32 bits", 200, 50, 20, 0x100000050LL},
  };
  for (const auto& c : cases) {
    auto sheet = std::make_shared<CTableau>();
    sheet->InitTableau(c.rows, c.columns, c.rowHeight, c.columnWidth);
    sheet->Modif = true;
    std::ostringstream out;
    // Each case is refused before anything is written, not even the header. In the last case the
    // low 32 bits are 0x50, a normal width of 80, yet the sheet is still refused.
    EXPECT_FALSE(sheet->SaveTableau(out)) << c.name;
    EXPECT_TRUE(sheet->Modif) << c.name;
    EXPECT_TRUE(out.str().empty()) << c.name;
  }
}

TEST_F(DocumentStreamTest, LongTextsAreCutWithoutSplittingACharacter)
{
  auto sheet = MakeSheet(1, 2);
  // Labels come back with at most 254 bytes and texts with 255. The 254 'a' fill the label, and
  // 200 é, 400 bytes, keep their first 127 whole characters.
  sheet->Data.Store(1, 1, MakeLabel(std::string(254, 'a') + "é et la suite"));
  sheet->Data.Store(1, 2, MakeNumber(std::string(300, 'x')));
  std::string manyE;
  for (int i = 0; i < 200; ++i)
    manyE += "é";
  sheet->Data.At(1, 2)->SetNom(manyE);

  auto read = ReadBack(SavedBytes(*sheet));
  EXPECT_TRUE(messages.messages.empty());
  ASSERT_TRUE(read->Data.At(1, 1) && read->Data.At(1, 2));
  EXPECT_EQ(read->Data.At(1, 1)->Nom, std::string(254, 'a'));
  EXPECT_EQ(read->Data.At(1, 2)->Nom, manyE.substr(0, 254));
  EXPECT_EQ(read->Data.At(1, 2)->GetText(0), std::string(255, 'x'));
}

TEST_F(DocumentStreamTest, ReadingTakesTheDocumentAndNothingAfterIt)
{
  const std::string bytes = SavedBytes(*MixedSheet());
  std::istringstream in(bytes + "suite");
  auto sheet = std::make_shared<CTableau>();
  EXPECT_TRUE(sheet->ReadTableau(in, DocumentCellMaker()));
  // Reading stops right at the document's end, leaving "suite" unread in the stream.
  EXPECT_EQ(in.tellg(), static_cast<std::streamoff>(bytes.size()));
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(DocumentStreamTest, AStreamThatCannotSeekIsReadAsWell)
{
  // A pipe cannot tell how much is left: the document is read all the same.
  auto saved = MixedSheet();
  const std::string bytes = SavedBytes(*saved);
  // Reading through a buffer that cannot seek still rebuilds a sheet that saves to the same bytes.
  UnseekableStringBuf pipe(bytes);
  std::istream in(&pipe);
  auto sheet = std::make_shared<CTableau>();
  EXPECT_TRUE(sheet->ReadTableau(in, DocumentCellMaker()));
  EXPECT_EQ(SavedBytes(*sheet), bytes);
}
