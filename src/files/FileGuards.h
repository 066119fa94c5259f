#pragma once

#include <optional>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

// What guards a file that a save replaces, read before the new file is made: its owner, group
// and mode, its access list (system.posix_acl_access) and its other extended attributes. A
// new file that takes exactly these (owner, group, mode and access list) may replace the old
// one; where one of them cannot be given, only writing into the old file keeps them.
class FileGuards
{
public:
  // path names the file (its links followed) and status is what stat said of it. The access
  // list is read by its own name: a list of attribute names too long to read, or a file
  // system without attributes, does not hide it. Another attribute that cannot be read is
  // left out; a list that is there but cannot be read is one that cannot be carried.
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
  // Gives the file at fd the old one's access list, other extended attributes (as far as
  // allowed) and mode, after its owner and group. Returns whether it now has the old file's
  // mode and access list, so that it opens to nobody what the old one shut: false where
  // the list cannot be carried, where a list it took from its folder may stay and would give
  // the users it names more than the old file gave them, or where the mode does not take.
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
};
