/*
 * Checks how a cell writes itself as a byte record through DocumentWriter and reads one back
 * through DocumentReader. Record turns a cell into a string, which the tests compare byte for byte
 * or feed to Read on another cell that LaidOutCell builds with a type and an array capacity. The
 * records shown hold a 32-bit little-endian type, a 32-bit count, a label with a one-byte length,
 * then one length-prefixed text and one 8-byte double for each counted parameter. A read that does
 * not match the receiving cell must fail and leave that cell as it was.
 */
#include "DocumentTestSupport.h"
#include "sheet/CCellule.h"
#include "sheet/DocumentReader.h"
#include "sheet/DocumentWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

namespace {

// A cell laid out as a class's constructor would: type, parameter count, arrays.
class LaidOutCell : public CCellule
{
public:
  // Fills the texts with "default0", "default1" and so on, so a test can see which texts a read
  // left alone.
  LaidOutCell(std::int32_t type, std::int32_t count, std::size_t capacity)
  {
    SetType(type);
    NbVal = count;
    ResizeParameters(capacity);
    for (std::size_t i = 0; i < capacity; ++i)
      Text[i] = "default" + std::to_string(i);
  }
};

std::string Record(const CCellule& cell)
{
  std::ostringstream out;
  DocumentWriter writer(out);
  // EXPECT_TRUE reports a failed Write or Finish, but the bytes written so far are still returned.
  EXPECT_TRUE(cell.Write(writer));
  EXPECT_TRUE(writer.Finish());
  return out.str();
}

void ExpectSameCell(const CCellule& a, const CCellule& b)
{
  EXPECT_EQ(a.Type, b.Type);
  EXPECT_EQ(a.NbVal, b.NbVal);
  EXPECT_EQ(a.Nom, b.Nom);
  EXPECT_EQ(a.Text, b.Text);
  EXPECT_EQ(a.ValNum, b.ValNum);
  EXPECT_EQ(a.bCalcul, b.bCalcul);
  EXPECT_EQ(a.bError, b.bError);
}

} // namespace

TEST(CelluleRecordTest, ANumberCellWritesTypeCountLabelThenTextAndValue)
{
  LaidOutCell cell(TypeCellule::Nombre, 1, 2);
  cell.Text[0] = "=A1+2";
  cell.ValNum[0] = 3.0;
  // 4 type bytes + 4 count bytes + 1 empty-label length + 1 + 5 for the text + 8 for the value 3.0
  // = 23.
  const std::string expected("\x02\0\0\0"
                             "\x01\0\0\0"
                             "\x00"
                             "\x05=A1+2"
                             "\0\0\0\0\0\0\x08\x40",
                             23);
  EXPECT_EQ(Record(cell), expected);
}

TEST(CelluleRecordTest, ATextCellWritesItsLabelAndNoParameter)
{
  LaidOutCell cell(TypeCellule::Texte, 0, 2);
  cell.Nom = "Boîte";
  // 15 = 4 + 4 + 1 + 6: "Boîte" takes 6 bytes because î is two bytes in UTF-8, and with a count of
  // 0 no parameter follows.
  EXPECT_EQ(Record(cell), std::string("\x01\0\0\0"
                                      "\0\0\0\0"
                                      "\x06"
                                      "Boîte",
                                      15));
}

TEST(CelluleRecordTest, TheCountWrittenIsWhatTheArraysHold)
{
  // A count beyond the arrays or below zero would make a record no reader accepts.
  const struct
  {
    std::int32_t nbVal;
    char written;
  } cases[] = {{5, 2}, {-3, 0}, {2, 2}};
  for (const auto& c : cases) {
    LaidOutCell cell(TypeCellule::Nombre, c.nbVal, 2);
    const std::string record = Record(cell);
    EXPECT_EQ(record[4], c.written) << c.nbVal;
    LaidOutCell back(TypeCellule::Nombre, 1, 2);
    std::istringstream in(record);
    DocumentReader reader(in);
    // The adjusted record must then be accepted by a cell of the same shape.
    EXPECT_TRUE(back.Read(reader)) << c.nbVal;
  }
}

TEST(CelluleRecordTest, ReadingFillsTheConstructedArraysAndLeavesTheCellNotCalculated)
{
  LaidOutCell saved(30, 3, 4);
  saved.Nom = "Pièce n°1";
  saved.Text = {"=B2*2", "", "10,5", "spare"};
  saved.ValNum = {4.0, -0.0, 10.5, 99.0};

  // The receiving cell starts with a count of 9 and both flags set, so the test shows that the
  // read replaces the count and clears the flags.
  LaidOutCell read(30, 9, 4);
  read.bCalcul = true;
  read.bError = true;
  std::istringstream in(Record(saved));
  DocumentReader reader(in);
  ASSERT_TRUE(read.Read(reader));
  EXPECT_EQ(read.NbVal, 3);
  EXPECT_EQ(read.Nom, "Pièce n°1");
  // Only the 3 counted texts come from the record, so the fourth keeps "default3".
  EXPECT_EQ(read.Text, (std::vector<std::string>{"=B2*2", "", "10,5", "default3"}));
  // The fourth value is not written, so 99.0 does not travel and the reader's own 0.0 stays.
  EXPECT_EQ(read.ValNum, (std::vector<double>{4.0, 0.0, 10.5, 0.0}));
  // signbit is needed because -0.0 compares equal to the 0.0 in the expected vector.
  EXPECT_TRUE(std::signbit(read.ValNum[1]));
  EXPECT_FALSE(read.bCalcul);
  EXPECT_FALSE(read.bError);
  EXPECT_EQ(read.Text.size(), 4u);
}

TEST(CelluleRecordTest, ARecordThatDoesNotFitTheCellChangesNothing)
{
  LaidOutCell saved(TypeCellule::Cube, 3, 4);
  saved.Nom = "é";
  saved.Text[0] = "abc";
  const std::string good = Record(saved);

  // Returns a copy of the good record with one 32-bit field overwritten at the given byte offset.
  auto withInt32At = [&](std::size_t offset, std::int32_t value) {
    std::string bytes = good;
    PutInt32(bytes, offset, value);
    return bytes;
  };
  const struct
  {
    std::string name;
    std::string bytes;
  } cases[] = {
      {"another type code", withInt32At(0, TypeCellule::Cylindre)},
      {"a negative count", withInt32At(4, -1)},
      {"more parameters than the arrays", withInt32At(4, 5)},
      {"a huge count", withInt32At(4, 0x7FFFFFFF)},
  };
  std::vector<std::pair<std::string, std::string>> damaged;
  for (const auto& c : cases)
    damaged.emplace_back(c.name, c.bytes);
  // Every proper prefix of the record, from empty up to one byte short, must be rejected.
  for (std::size_t cut = 0; cut < good.size(); ++cut) {
    damaged.emplace_back("cut at " + std::to_string(cut), good.substr(0, cut));
  }

  for (const auto& [name, bytes] : damaged) {
    SCOPED_TRACE(name);
    LaidOutCell cell(TypeCellule::Cube, 4, 4);
    cell.bCalcul = true;
    const LaidOutCell before = cell;
    std::istringstream in(bytes);
    DocumentReader reader(in);
    EXPECT_FALSE(cell.Read(reader));
    // The reader must report the failure too, not only Read.
    EXPECT_FALSE(reader.Ok());
    ExpectSameCell(cell, before);
  }
}
