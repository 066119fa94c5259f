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
      watch.hasAccessList = AttributeOf(link.path().string(), kAccessList).has_value();
    }
    return watch;
  }
};
