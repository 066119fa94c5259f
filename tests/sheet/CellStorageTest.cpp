// The compact containers a cell keeps its label, texts and values in: what is written
// reads back whole whether it lies inside the container or in its block, and across the
// moves between the two.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "sheet/CompactString.h"
#include "sheet/ParameterTexts.h"
#include "sheet/ParameterValues.h"

namespace {

// Copies every text through the container's iterators, so comparing the result with a vector
// checks the count and each text in order.
std::vector<std::string> TextsOf(const ParameterTexts& texts)
{
  return std::vector<std::string>(texts.begin(), texts.end());
}

// Sets of texts on both sides of the room inside the array (24 bytes with their lengths)
// and of the longer length's encoding (255 bytes).
const std::vector<std::vector<std::string>> kTextSets = {
    {},
    {"", ""},
    {"123,25", ""},
    {"0", "0", "0", "0", "0", "0", "10", "7", "4", ""},
    {"0", "0", "0", "0", "0", "0", "10", "7", "4", "12"},
    {"=A1*2+B3/4-(C1+1)+D1*3-E1/5", ""},
    {std::string(22, 'x')},
    {std::string(23, 'x')},
    {std::string(254, 'a'), "b"},
    {std::string(255, 'a'), "b", std::string(300, 'c')},
    {std::string("a\0b", 3), "=1"},
};

TEST(ParameterTexts, WrittenOneByOneReadBackWhole)
{
  for (const auto& set : kTextSets) {
    SCOPED_TRACE(set.size());
    // Builds the container from a count and fills it through Set, the opposite route to the vector
    // constructor compared at the end.
    ParameterTexts texts(set.size());
    for (std::size_t i = 0; i < set.size(); ++i)
      texts.Set(i, set[i]);
    EXPECT_EQ(texts.size(), set.size());
    EXPECT_EQ(TextsOf(texts), set);
    // Compares the container directly with a std::vector<std::string>, beside the iterator copy on
    // the line above.
    EXPECT_EQ(texts, set);
    for (std::size_t i = 0; i < set.size(); ++i)
      EXPECT_EQ(std::as_const(texts)[i], set[i]) << i;
    EXPECT_EQ(texts, ParameterTexts(set));
  }
}

// A text that moves the array between its own room and a block, either way, leaves the
// others as they were.
TEST(ParameterTexts, ChangingOneTextKeepsTheOthers)
{
  // An empty text, a short one, one of 40 bytes that cannot fit in the 24 bytes of inside room,
  // and one of 255 bytes that needs the longer length encoding.
  const std::vector<std::string> replacements = {"", "7", std::string(40, 'z'), std::string(255, 'y')};
  for (const auto& set : kTextSets) {
    for (std::size_t i = 0; i < set.size(); ++i) {
      for (const std::string& replacement : replacements) {
        // Each replacement starts from a fresh copy of the set, so one case's move into or out of
        // a block does not carry into the next.
        ParameterTexts texts(set);
        texts[i] = replacement;
        std::vector<std::string> expected = set;
        expected[i] = replacement;
        // ASSERT_EQ ends the test at the first mismatch, with the index and replacement size in
        // the message.
        ASSERT_EQ(TextsOf(texts), expected) << i << " " << replacement.size();
      }
    }
  }
}

TEST(ParameterTexts, ResizingKeepsTheFirstTextsAndAddsEmptyOnes)
{
  const std::vector<std::string> set = {"=A1", std::string(30, 'b'), "c"};
  ParameterTexts texts(set);
  // Growing from 3 to 5 appends two empty texts; the 30-byte text in the middle must survive the
  // change of layout.
  texts.resize(5);
  EXPECT_EQ(texts, (std::vector<std::string>{"=A1", std::string(30, 'b'), "c", "", ""}));
  texts.resize(2);
  EXPECT_EQ(texts, (std::vector<std::string>{"=A1", std::string(30, 'b')}));
  texts.resize(1);
  EXPECT_EQ(texts, (std::vector<std::string>{"=A1"}));
  texts.resize(0);
  EXPECT_TRUE(texts.empty());
}

TEST(ParameterTexts, CopiesAndMovesAreTheirOwn)
{
  for (const auto& set : kTextSets) {
    // The empty set is skipped because every round writes element 0.
    if (set.empty()) continue;
    SCOPED_TRACE(set[0].size());
    ParameterTexts original(set);
    ParameterTexts copy = original;
    // Writing to the original after the copy shows that the copy holds its own texts.
    original[0] = "changed";
    EXPECT_EQ(copy, set);
    ParameterTexts assigned(3);
    assigned = copy;
    // Assignment must copy as well: the 50-byte text written into copy must not reach assigned.
    copy[0] = std::string(50, 'q');
    EXPECT_EQ(assigned, set);
    const ParameterTexts& same = assigned;
    // Self-assignment through a reference must leave the texts intact.
    assigned = same;
    EXPECT_EQ(assigned, set);
    ParameterTexts moved = std::move(assigned);
    EXPECT_EQ(moved, set);
    EXPECT_TRUE(assigned.empty());
    // The target already holds a 100-byte text, so move assignment must give up storage that it
    // already owns.
    ParameterTexts moveAssigned({"x", std::string(100, 'x')});
    moveAssigned = std::move(moved);
    EXPECT_EQ(moveAssigned, set);
  }
}

TEST(ParameterTexts, FirstTextsWrittenTogetherLeaveTheRest)
{
  ParameterTexts texts({"0", "0", "10", "spare"});
  const std::vector<std::string> read = {"=B2*2", std::string(260, 'r')};
  // Only the two leading texts are overwritten, the second with 260 bytes; "10" and "spare" at
  // indexes 2 and 3 stay.
  texts.SetFirst(read);
  EXPECT_EQ(texts, (std::vector<std::string>{"=B2*2", std::string(260, 'r'), "10", "spare"}));
}

// Compares values by their 64-bit patterns, because == treats -0.0 as equal to 0.0 and a NaN as
// unequal to itself.
std::vector<std::uint64_t> Bits(const ParameterValues& values)
{
  std::vector<std::uint64_t> bits;
  for (double v : values)
    bits.push_back(std::bit_cast<std::uint64_t>(v));
  return bits;
}

// Values keep their bits (a negative zero, a NaN's payload) as the array grows out of the
// cell into a block and shrinks back.
TEST(ParameterValues, ResizingKeepsEveryValueBitForBit)
{
  const double nan = std::bit_cast<double>(std::uint64_t{0x7ff8000000000123});
  ParameterValues values(2);
  values[0] = -0.0;
  values[1] = nan;
  // Growing from 2 to 10 values takes the array out of the cell into a block.
  values.resize(10);
  for (std::size_t i = 2; i < 10; ++i)
    values[i] = static_cast<double>(i) / 7;
  std::vector<std::uint64_t> expected = Bits(values);
  EXPECT_EQ(expected[0], std::bit_cast<std::uint64_t>(-0.0));
  EXPECT_EQ(expected[1], std::bit_cast<std::uint64_t>(nan));
  // The fill value goes only to the new elements 10 and 11.
  values.resize(12, 5.0);
  EXPECT_EQ(values[10], 5.0);
  EXPECT_EQ(values[11], 5.0);
  values.resize(2);
  expected.resize(2);
  EXPECT_EQ(Bits(values), expected);
  values.resize(1);
  // After shrinking to 1, growing to 3 gives zero bits at index 1, not the NaN that was there
  // before.
  values.resize(3);
  EXPECT_EQ(Bits(values), (std::vector<std::uint64_t>{expected[0], 0, 0}));
  values.resize(0);
  EXPECT_TRUE(values.empty());
}

TEST(ParameterValues, CopiesAndMovesAreTheirOwn)
{
  for (const std::vector<double>& set :
       {std::vector<double>{}, {1.5, 2.5}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}) {
    SCOPED_TRACE(set.size());
    ParameterValues original(set);
    ParameterValues copy = original;
    if (!set.empty()) original[0] = 99;
    EXPECT_EQ(copy, set);
    ParameterValues assigned({7, 7, 7});
    assigned = copy;
    EXPECT_EQ(assigned, set);
    ParameterValues moved = std::move(assigned);
    EXPECT_EQ(moved, set);
    EXPECT_TRUE(assigned.empty());
    ParameterValues moveAssigned({4, 4, 4, 4});
    moveAssigned = std::move(moved);
    EXPECT_EQ(moveAssigned, set);
  }
}

TEST(CompactString, HoldsTextsOfEveryLength)
{
  // Lengths 0, 5, 12, 13 and 300, then 8 bytes holding UTF-8 and an embedded NUL; the literal is
  // split so that the hex escape does not take in the hex digits "ce" that follow it.
  for (const std::string& text : {std::string(), std::string("titre"), std::string(12, 'a'),
                                  std::string(13, 'b'), std::string(300, 'c'),
                                  std::string("Pi\xC3\xA8"
                                              "ce\0n",
                                              8)}) {
    SCOPED_TRACE(text.size());
    CompactString s(text);
    EXPECT_EQ(s, text);
    EXPECT_EQ(std::string(s), text);
    CompactString copy = s;
    s = "other";
    EXPECT_EQ(copy, text);
    // The view points into copy's own bytes, so the assignment must still produce the same text.
    copy = copy.view(); // its own bytes
    EXPECT_EQ(copy, text);
    CompactString moved = std::move(copy);
    EXPECT_EQ(moved, text);
    EXPECT_TRUE(copy.empty());
    s = std::move(moved);
    EXPECT_EQ(s, text);
  }
}

} // namespace
