/*
 * Builds access-list attributes byte by byte and checks how PosixAccessList handles them.
 * Attribute lays out a 4-byte version followed by one 8-byte record per Entry.
 * PosixAccessList::Read parses those bytes, and NoMoreOpenPermissions turns a parsed list into
 * plain mode bits. One test compares those bits case by case; the other feeds malformed bytes that
 * Read must turn down.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "files/PosixAccessList.h"

namespace {

constexpr std::uint16_t kOwner = 0x01, kUser = 0x02, kGroup = 0x04, kNamedGroup = 0x08, kMask = 0x10,
                        kOther = 0x20;

// Only named users and groups are given an id; every other entry keeps the all-ones default,
// written like any other value.
struct Entry
{
  std::uint16_t tag;
  std::uint16_t rights;
  std::uint32_t id = 0xffffffff;
};

// Writes the lowest byte first, taking size bytes; for example, 0x0102 with size 2 appends 0x02
// then 0x01.
void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size)
{
  for (int i = 0; i < size; ++i)
    bytes += static_cast<char>((value >> (8 * i)) & 0xff);
}

// The attribute as the kernel hands it (see the format in PosixAccessList.h).
std::string Attribute(std::initializer_list<Entry> entries, std::uint32_t version = 2)
{
  std::string bytes;
  // Version first, then per entry a 2-byte tag, 2-byte rights and 4-byte id, so three entries make
  // 4 + 3 × 8 = 28 bytes.
  AppendLittleEndian(bytes, version, 4);
  for (const Entry& e : entries) {
    AppendLittleEndian(bytes, e.tag, 2);
    AppendLittleEndian(bytes, e.rights, 2);
    AppendLittleEndian(bytes, e.id, 4);
  }
  return bytes;
}

} // namespace

// Without its list, a file's named users and groups fall back to the group or other bits;
// the bits offered never give any of them more than the list did.
TEST(PosixAccessList, PlainBitsGiveNoClassMoreThanTheList)
{
  const struct
  {
    const char* how;
    std::string attribute;
    mode_t bits;
  } cases[] = {
      {"the owner, group and others alone", Attribute({{kOwner, 6}, {kGroup, 4}, {kOther, 4}}), 0644},
      {"a user may write, the owning group may not read (mode 0660 with the mask)",
       Attribute({{kOwner, 6}, {kUser, 6, 4242}, {kGroup, 0}, {kMask, 6}, {kOther, 0}}), 0600},
      {"the mask narrows the owning group",
       Attribute({{kOwner, 7}, {kNamedGroup, 7, 100}, {kGroup, 7}, {kMask, 5}, {kOther, 0}}), 0750},
      {"a user shut out while others read: others lose read too",
       Attribute({{kOwner, 6}, {kUser, 0, 4242}, {kGroup, 4}, {kMask, 4}, {kOther, 4}}), 0600},
      {"a group that may only read: group and others keep no more",
       Attribute({{kOwner, 6}, {kNamedGroup, 4, 100}, {kGroup, 6}, {kMask, 6}, {kOther, 6}}), 0644},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    const auto list = PosixAccessList::Read(c.attribute);
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->NoMoreOpenPermissions(), c.bits);
  }
}

TEST(PosixAccessList, RefusesWhatIsNotAnAccessList)
{
  const std::string whole = Attribute({{kOwner, 6}, {kGroup, 4}, {kOther, 4}});
  const struct
  {
    const char* how;
    std::string attribute;
  } cases[] = {
      {"nothing", ""},
      {"another version", Attribute({{kOwner, 6}, {kGroup, 4}, {kOther, 4}}, 1)},
      {"a cut entry", whole.substr(0, whole.size() - 3)},
      {"an unknown tag", Attribute({{kOwner, 6}, {kGroup, 4}, {0x40, 7}, {kOther, 4}})},
      {"no entry for others", Attribute({{kOwner, 6}, {kGroup, 4}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    EXPECT_FALSE(PosixAccessList::Read(c.attribute).has_value());
  }
}
