#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>

#include "FileAttributes.h"

// What a writer sees of the file it is writing into, found among the process's descriptors
// (unnamed or not, it is the one open file in the folder): how open it is at that moment.
struct TemporaryWatch
{
  mode_t permissions = 07777;
  bool hasAccessList = true;
  // What the users and groups its access list names may do (under the list's mask).
  unsigned namedRights = 07;
  // Its name, for another process to try (an unnamed file's shows as "... (deleted)").
  std::string path;
  bool found = false;

  static TemporaryWatch Of(const std::string& folder)
  {
    TemporaryWatch watch;
    for (const auto& link : std::filesystem::directory_iterator("/proc/self/fd")) {
      std::error_code error;
      const std::string target = std::filesystem::read_symlink(link.path(), error).string();
      if (error || target.rfind(folder + "/", 0) != 0) continue;
      struct stat status
      {
      };
      if (::stat(link.path().c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
      watch.found = true;
      watch.permissions = status.st_mode & 07777;
      watch.path = target;
      const std::optional<std::string> list = AttributeOf(link.path().string(), kAccessList);
      watch.hasAccessList = list.has_value();
      watch.namedRights = list ? NamedRights(*list) : 0;
    }
    return watch;
  }

  // The kernel's layout: a 4-byte version, then 8-byte entries of a 2-byte tag (named user
  // 0x02, named group 0x08, mask 0x10) and 2-byte rights, little-endian.
  static unsigned NamedRights(const std::string& list)
  {
    unsigned named = 0;
    unsigned mask = 07;
    for (std::size_t at = 4; at + 8 <= list.size(); at += 8) {
      const unsigned tag = static_cast<unsigned char>(list[at]) | static_cast<unsigned char>(list[at + 1])
                                                                      << 8;
      const unsigned rights = static_cast<unsigned char>(list[at + 2]) & 07u;
      if (tag == 0x02 || tag == 0x08) named |= rights;
      if (tag == 0x10) mask = rights;
    }
    return named & mask;
  }
};
