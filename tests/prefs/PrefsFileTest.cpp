#include <gtest/gtest.h>

#include <string>

#include "prefs/PrefsFile.h"

namespace {

using PrefsFile::WindowFrames;

const WindowFrames kDefaults = {20, 50, 418, 418, 80, 50, 380, 459, 440, 50, 418, 300};
const WindowFrames kStored = {11, 12, 313, 314, 15, 16, 317, 318, 19, 21, 322, 323};

std::string Lines(std::initializer_list<const char*> lines, const char* end = "\n")
{
  std::string text;
  for (const char* line : lines)
    text += std::string(line) + end;
  return text;
}

} // namespace

TEST(PrefsFile, LineValues)
{
  const struct
  {
    const char* line;
    std::int64_t value;
  } cases[] = {
      {"418", 418},
      {"-200", -200},
      {"20.9", 20},
      {"-20.9", -20},
      {"-0.5", 0},
      {"0.99", 0},
      {"  37 ", 37},
      {"+12", 12},
      {"12abc", 12},
      {"1.5e2", 150},
      {"", 0},
      {"abc", 0},
      {"--5", 0},
      {"nan", 0},
      {"-nan", 0},
      {"1e-400", 0},
      // Not a finite number within 64 bits: no value, as an empty line.
      {"1e18", 1000000000000000000},
      {"-9.2e18", -9200000000000000000},
      {"1e19", 0},
      {"-1e19", 0},
      {"1e30", 0},
      {"1e308", 0},
      {"inf", 0},
      {"-inf", 0},
      {"infinity", 0},
      {"1e400", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PrefsFile::LineValue(c.line), c.value) << '"' << c.line << '"';
}

TEST(PrefsFile, WrittenFileReadsBackAndZeroComesBackAsItsDefault)
{
  EXPECT_EQ(PrefsFile::Write(kDefaults), "-200\n20\n50\n418\n418\n80\n50\n380\n459\n440\n50\n418\n300\n");
  EXPECT_EQ(PrefsFile::Read(PrefsFile::Write(kStored)), kStored);
  WindowFrames withZero = kStored;
  withZero[0] = 0;
  withZero[5] = -7;
  WindowFrames expected = withZero;
  expected[0] = 20;
  EXPECT_EQ(PrefsFile::Read(PrefsFile::Write(withZero)), expected);
}

TEST(PrefsFile, MarkerAndLineEnds)
{
  const struct
  {
    const char* what;
    std::string text;
    WindowFrames values;
  } cases[] = {
      {"empty file", "", kDefaults},
      {"garbage", "x\ny\n\xff\xfe\n", kDefaults},
      {"marker -101",
       Lines({"-101", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}),
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"-100 is a value",
       Lines({"-100", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}),
       {-100, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {"twelve lines without marker",
       Lines({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}),
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"lines after the last value ignored",
       Lines({"-200", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"}),
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"short file", Lines({"-200", "1", "2", "3"}), {1, 2, 3, 418, 80, 50, 380, 459, 440, 50, 418, 300}},
      {"carriage returns",
       Lines({"-200", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}, "\r"),
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"both",
       Lines({"-200", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}, "\r\n"),
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"no line end at the last line",
       "-200\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12",
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"decimals truncated",
       Lines({"-200.7", "20.9", "-0.5", "-30.9"}),
       {20, 50, -30, 418, 80, 50, 380, 459, 440, 50, 418, 300}},
      {"no finite value gives the default, a marker included",
       Lines({"-inf", "1e19", "nan", "1e308", "-1e400", "5"}),
       {20, 50, 418, 418, 80, 5, 380, 459, 440, 50, 418, 300}},
      {"an empty line is a value of 0",
       Lines({"-200", "", "7"}),
       {20, 7, 418, 418, 80, 50, 380, 459, 440, 50, 418, 300}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PrefsFile::Read(c.text), c.values) << c.what;
}

TEST(PrefsFile, CurrentValuesAreTheProgramWideFrames)
{
  const WindowFrames saved = PrefsFile::Current();
  PrefsFile::SetCurrent(kStored);
  EXPECT_EQ(PrefsFile::Current(), kStored);
  PrefsFile::SetCurrent(saved);
  EXPECT_EQ(PrefsFile::Defaults(), kDefaults);
}
