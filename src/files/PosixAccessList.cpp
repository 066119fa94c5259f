/*
 * Parses the kernel's binary access list into the rights of its owner, owning group, others and
 * mask. Every named user and group is folded into the rights they all share. NoMoreOpenPermissions
 * turns the result into plain permission bits that give no class of users more than the list did.
 * A list missing one of the three required entries, or with an unknown tag, yields nothing.
 */
#include "files/PosixAccessList.h"

#include <cstddef>
#include <cstdint>

namespace {

// The tags and version of the kernel's format (linux/posix_acl_xattr.h, posix_acl.h).
constexpr std::uint32_t kVersion = 2;
constexpr std::uint16_t kOwner = 0x01;
constexpr std::uint16_t kNamedUser = 0x02;
constexpr std::uint16_t kOwningGroup = 0x04;
constexpr std::uint16_t kNamedGroup = 0x08;
constexpr std::uint16_t kMask = 0x10;
constexpr std::uint16_t kOther = 0x20;
constexpr std::size_t kHeaderSize = 4;
constexpr std::size_t kEntrySize = 8;

std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t size)
{
  std::uint32_t value = 0;
  // Walks from the last byte down so the first byte ends lowest: bytes 02 00 00 00 give 2.
  for (std::size_t i = size; i-- > 0;)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

} // namespace

std::optional<PosixAccessList> PosixAccessList::Read(std::string_view bytes)
{
  if (bytes.size() < kHeaderSize || (bytes.size() - kHeaderSize) % kEntrySize != 0 ||
      LittleEndian(bytes, 0, 4) != kVersion)
    return std::nullopt;
  PosixAccessList list;
  unsigned seen = 0;
  for (std::size_t at = kHeaderSize; at < bytes.size(); at += kEntrySize) {
    const auto tag = static_cast<std::uint16_t>(LittleEndian(bytes, at, 2));
    const unsigned rights = LittleEndian(bytes, at + 2, 2) & 07;
    // A repeated owner, group, other or mask entry is not refused: the last one read wins.
    switch (tag) {
    case kOwner:
      list.owner_ = rights;
      break;
    case kOwningGroup:
      list.owningGroup_ = rights;
      break;
    case kOther:
      list.other_ = rights;
      break;
    case kMask:
      list.mask_ = rights;
      break;
    case kNamedUser:
    case kNamedGroup:
      // Intersected, so one named user with r-- limits everyNamed_ to r-- whatever the others are
      // given.
      list.everyNamed_ &= rights;
      break;
    default:
      return std::nullopt;
    }
    seen |= tag;
  }
  // Every list has these three entries; without them the rights cannot be told.
  if ((seen & (kOwner | kOwningGroup | kOther)) != (kOwner | kOwningGroup | kOther)) return std::nullopt;
  return list;
}

mode_t PosixAccessList::NoMoreOpenPermissions() const
{
  // Example: owner rw-, group r-x, mask r--, other r--, a named user rw-: named is 6&4=4, group
  // 5&4&4=4, other 4&4=4, giving 0644.
  const unsigned named = everyNamed_ & mask_;
  const unsigned group = owningGroup_ & mask_ & named;
  const unsigned other = other_ & named;
  return static_cast<mode_t>(owner_ << 6 | group << 3 | other);
}
