#include "TestStreamBufs.h"
#include "sheet/DocumentReader.h"
#include "sheet/DocumentWriter.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Bytes(std::initializer_list<int> values)
{
  std::string s;
  for (int v : values)
    s.push_back(static_cast<char>(v));
  return s;
}

template <typename WriteFields> std::string Written(WriteFields write)
{
  std::ostringstream out;
  DocumentWriter writer(out);
  write(writer);
  EXPECT_TRUE(writer.Finish());
  return out.str();
}

} // namespace

TEST(DocumentFieldsTest, Int32IsLittleEndianTwosComplement)
{
  const struct
  {
    std::int32_t value;
    std::string bytes;
  } cases[] = {
      {0, Bytes({0, 0, 0, 0})},
      {1, Bytes({1, 0, 0, 0})},
      {200, Bytes({200, 0, 0, 0})},
      {0x01020304, Bytes({4, 3, 2, 1})},
      {-1, Bytes({0xFF, 0xFF, 0xFF, 0xFF})},
      {std::numeric_limits<std::int32_t>::min(), Bytes({0, 0, 0, 0x80})},
  };
  for (const auto& c : cases) {
    const std::string bytes = Written([&](DocumentWriter& w) { w.WriteInt32(c.value); });
    EXPECT_EQ(bytes, c.bytes) << c.value;
    std::istringstream in(bytes);
    DocumentReader reader(in);
    std::int32_t back = 7;
    EXPECT_TRUE(reader.ReadInt32(back));
    EXPECT_EQ(back, c.value);
  }
}

TEST(DocumentFieldsTest, Low32KeepsTheLowBitsOfSheetFields)
{
  EXPECT_EQ(DocumentWriter::Low32(200), 200);
  EXPECT_EQ(DocumentWriter::Low32(-1), -1);
  EXPECT_EQ(DocumentWriter::Low32(0x100000005LL), 5);
  EXPECT_EQ(DocumentWriter::Low32(0xFFFFFFFFLL), -1);
}

TEST(DocumentFieldsTest, DoubleIsItsLittleEndianBitPattern)
{
  EXPECT_EQ(Written([](DocumentWriter& w) { w.WriteDouble(1.0); }), Bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
  EXPECT_EQ(Written([](DocumentWriter& w) { w.WriteDouble(-2.5); }), Bytes({0, 0, 0, 0, 0, 0, 0x04, 0xC0}));

  // Every value comes back with the same bits, NaN and infinities included.
  const double values[] = {0.0,
                           -0.0,
                           3.0,
                           0.1,
                           -1e308,
                           5e-324,
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()};
  for (double v : values) {
    std::istringstream in(Written([&](DocumentWriter& w) { w.WriteDouble(v); }));
    DocumentReader reader(in);
    double back = 42.0;
    ASSERT_TRUE(reader.ReadDouble(back));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(v)) << v;
  }
}

TEST(DocumentFieldsTest, PStringIsALengthByteAndTheBytes)
{
  EXPECT_EQ(Written([](DocumentWriter& w) { w.WritePString(""); }), Bytes({0}));
  EXPECT_EQ(Written([](DocumentWriter& w) { w.WritePString("=A1+2"); }), std::string("\x05=A1+2"));
  EXPECT_EQ(Written([](DocumentWriter& w) { w.WritePString("Largeur é"); }), std::string("\x0ALargeur é"));
}

TEST(DocumentFieldsTest, LongTextsAreCutAtTheLastWholeCharacterWithin255Bytes)
{
  const std::string e = "\xC3\xA9";            // é, two bytes
  const std::string euro = "\xE2\x82\xAC";     // €, three bytes
  const std::string clef = "\xF0\x9D\x84\x9E"; // 𝄞, four bytes
  const struct
  {
    std::string text;
    std::size_t kept;
  } cases[] = {
      {std::string(255, 'a'), 255},
      {std::string(300, 'a'), 255},
      {std::string(253, 'a') + e + "z", 255}, // é ends at the limit: kept
      {std::string(254, 'a') + e, 254},       // é would straddle it
      {std::string(253, 'a') + euro, 253},
      {std::string(254, 'a') + euro, 254},
      {std::string(252, 'a') + euro + "z", 255},
      {std::string(252, 'a') + clef, 252},
      {std::string(253, 'a') + clef, 253},
      {std::string(254, 'a') + clef, 254},
      {std::string(251, 'a') + clef + "z", 255},
      {std::string(100, 'a') + std::string(200, '\x80'), 255}, // not UTF-8: cut at the limit
  };
  for (const auto& c : cases) {
    const std::string bytes = Written([&](DocumentWriter& w) { w.WritePString(c.text); });
    ASSERT_EQ(bytes.size(), c.kept + 1) << c.text.size();
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), c.kept);
    EXPECT_EQ(bytes.substr(1), c.text.substr(0, c.kept));

    std::istringstream in(bytes);
    DocumentReader reader(in);
    std::string back;
    EXPECT_TRUE(reader.ReadPString(back));
    EXPECT_EQ(back, c.text.substr(0, c.kept));
  }
}

TEST(DocumentFieldsTest, ReadingPastTheEndFailsAndStoresNothing)
{
  std::int32_t i = 7;
  double d = 7.0;
  std::string s = "kept";
  const struct
  {
    const char* name;
    std::string bytes;
    std::function<bool(DocumentReader&)> read;
  } cases[] = {
      {"int cut short", Bytes({1, 2, 3}), [&](DocumentReader& r) { return r.ReadInt32(i); }},
      {"double cut short", Bytes({1, 2, 3, 4, 5, 6, 7}), [&](DocumentReader& r) { return r.ReadDouble(d); }},
      {"string cut short", Bytes({5, 'a', 'b'}), [&](DocumentReader& r) { return r.ReadPString(s); }},
      {"string without its length", Bytes({}), [&](DocumentReader& r) { return r.ReadPString(s); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::istringstream in(c.bytes);
    DocumentReader reader(in);
    EXPECT_FALSE(c.read(reader));
    EXPECT_FALSE(reader.Ok());
    EXPECT_FALSE(in.good());
  }
  EXPECT_EQ(i, 7);
  EXPECT_EQ(d, 7.0);
  EXPECT_EQ(s, "kept");
}

TEST(DocumentFieldsTest, AFailedReaderTakesNothingMore)
{
  std::istringstream in(Bytes({1, 0, 0, 0, 9, 9, 9, 9, 9, 9, 9, 9}));
  DocumentReader reader(in);
  std::int32_t value = 0;
  EXPECT_TRUE(reader.ReadInt32(value));
  reader.Fail();
  EXPECT_FALSE(reader.ReadInt32(value));
  EXPECT_EQ(value, 1);
}

TEST(DocumentFieldsTest, ReadsTakeNoByteBeyondTheFieldsAskedFor)
{
  std::istringstream in(Bytes({2, 0, 0, 0, 'x', 'y'}));
  DocumentReader reader(in);
  std::int32_t value = 0;
  ASSERT_TRUE(reader.ReadInt32(value));
  EXPECT_EQ(in.tellg(), 4);
}

TEST(DocumentFieldsTest, CanHoldKnowsWhatIsLeftOfASeekableStream)
{
  std::istringstream in(Bytes({1, 0, 0, 0, 2, 0, 0, 0}));
  DocumentReader reader(in);
  EXPECT_TRUE(reader.CanHold(8));
  EXPECT_FALSE(reader.CanHold(9));
  std::int32_t value = 0;
  ASSERT_TRUE(reader.ReadInt32(value));
  EXPECT_TRUE(reader.CanHold(4));
  EXPECT_FALSE(reader.CanHold(5));
  EXPECT_EQ(in.tellg(), 4); // asking did not move the stream

  UnseekableStringBuf pipe(Bytes({1, 0, 0, 0}));
  std::istream piped(&pipe);
  DocumentReader pipeReader(piped);
  EXPECT_TRUE(pipeReader.CanHold(1'000'000));
  EXPECT_TRUE(pipeReader.ReadInt32(value));
  EXPECT_EQ(value, 1);
}

TEST(DocumentFieldsTest, AWriteFailureSticksAndIsReported)
{
  LimitedStreamBuf disk(6);
  std::ostream out(&disk);
  DocumentWriter writer(out);
  EXPECT_TRUE(writer.WriteInt32(1));
  EXPECT_FALSE(writer.WriteInt32(2)); // only two of its bytes fit
  EXPECT_FALSE(writer.WritePString(""));
  EXPECT_FALSE(writer.WriteDouble(0.0));
  EXPECT_FALSE(writer.Finish());
  EXPECT_FALSE(out.good());
  EXPECT_EQ(disk.bytes().size(), 6u);

  std::ostringstream broken;
  broken.setstate(std::ios::failbit);
  DocumentWriter toBroken(broken);
  EXPECT_FALSE(toBroken.WriteInt32(0));
  EXPECT_TRUE(broken.str().empty());
}
