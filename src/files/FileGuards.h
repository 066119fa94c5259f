#pragma once

#include <optional>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

// What guards a file that a save replaces, read before the new file is made: its owner, group
// and mode, its access list (system.posix_acl_access) and its other extended attributes. The
// new file takes them where the file system and the user's rights allow, and is never more
// open than the old one: where the access list cannot be carried, the mode gives no class of
// users rights it did not have; where a list the new file inherited from its folder may stay,
// the group class (and so the list's mask) gets no more than others have.
class FileGuards
{
public:
  // path names the file (its links followed) and status is what stat said of it. The access
  // list is read by its own name: a list of attribute names too long to read, or a file
  // system without attributes, does not hide it. Another attribute that cannot be read is
  // left out; a list that cannot be read counts as one that gives the owner alone any right.
  static FileGuards Read(const std::string& path, const struct stat& status);

  // The permission bits to make the new file with: the owner's alone, so that nobody else
  // may open it while it is written, not even through a list inherited from the folder
  // (its mask is then empty).
  mode_t PermissionsWhileWritten() const { return status_.st_mode & 0700; }
  // A new file in a folder with a default access list gets a list of its own; the old file
  // had none, so it goes (before a byte is written).
  void DropInheritedAccessList(int fd) const;
  // Gives the file at fd the old one's owner and group; returns whether it has them now, as
  // the file itself tells (a mount may answer a change of owner with success and make none).
  bool KeepOwnerAndGroup(int fd) const;
  // Gives the file at fd the old one's extended attributes and mode, as far as allowed, after
  // its owner and group. Returns whether it now has the mode meant for it (the old one's, or
  // less where a list could not be carried or removed): a file system that refuses a mode
  // would otherwise leave it less open than the old file.
  bool GiveTo(int fd) const;

private:
  void ReadAccessList(const std::string& path);
  void ReadOtherAttributes(const std::string& path);
  bool CarryAttributes(int fd) const;
  static bool RemoveAccessList(int fd);

  struct stat status_
  {
  };
  bool hasAccessList_ = false;
  // The old list's bytes; empty where it has one that could not be read.
  std::optional<std::string> accessList_;
  std::vector<std::pair<std::string, std::string>> attributes_;
  mode_t noMoreOpen_ = 0;
};
