#pragma once

#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

// What guards a file that a save replaces, read before the new file is made: its owner, group
// and mode, and its extended attributes, the access list (system.posix_acl_access) among them.
// The new file takes them where the file system and the user's rights allow, as a best
// effort, and is never more open than the old one: where the access list cannot be carried,
// the mode gives no class of users rights it did not have; where the group cannot be kept,
// the group the file was made with gets no more than others had.
class FileGuards
{
public:
  // path names the file (its links followed) and status is what stat said of it. An
  // attribute that cannot be read (a file system without them) is left out.
  static FileGuards Read(const std::string& path, const struct stat& status);

  // The permission bits to make the new file with, before a byte is written: no more open
  // than the old file, whatever of its guards can be carried after.
  mode_t NoMoreOpenPermissions() const { return noMoreOpen_; }
  // A new file in a folder with a default access list gets a list of its own; the old file
  // had none, so it goes (before a byte is written).
  void DropInheritedAccessList(int fd) const;
  // Gives the file at fd the old one's owner and group, extended attributes and mode, as far
  // as allowed. False only when the mode was not set for another reason than a refusal
  // (a file system that takes no mode, the user's rights): the file is then not as it should be.
  bool GiveTo(int fd) const;

private:
  bool KeepOwnerAndGroup(int fd) const;
  bool CarryAttributes(int fd) const;

  struct stat status_
  {
  };
  std::vector<std::pair<std::string, std::string>> attributes_;
  bool hasAccessList_ = false;
  mode_t noMoreOpen_ = 0;
};
