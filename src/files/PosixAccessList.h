#pragma once

#include <optional>
#include <string_view>
#include <sys/types.h>

// A file's POSIX access list as the kernel hands it in the extended attribute
// system.posix_acl_access: a 4-byte version (2), then one 8-byte entry per class of users
// (a 2-byte tag, 2-byte rights, a 4-byte user or group id), all little-endian. Read here
// so that a save that cannot carry the list can still tell how open the file was.
class PosixAccessList
{
public:
  static constexpr const char* kAttributeName = "system.posix_acl_access";

  // Empty when bytes are not such a list (another version, a cut or unknown entry).
  static std::optional<PosixAccessList> Read(std::string_view bytes);

  // Plain permission bits (rwxrwxrwx) that give no class of users more than this list does:
  // the owner its own entry; the owning group its entry under the mask; others their entry.
  // A user or group the list names falls back to the group or other bits once the list is
  // gone, so those keep only what every named entry (under the mask) gives as well.
  mode_t NoMoreOpenPermissions() const;

private:
  unsigned owner_ = 0;
  unsigned owningGroup_ = 0;
  unsigned other_ = 0;
  unsigned mask_ = 07;
  // What every named user and group is given, before the mask; all rights when none is named.
  unsigned everyNamed_ = 07;
};
