#pragma once

#include <cstdint>
#include <optional>
#include <string>

// A file as its file system knows it, the same whatever path names it: another spelling, a
// symbolic link or a hard link all give the identity of the one file.
struct FileIdentity
{
  std::uint64_t device = 0;
  std::uint64_t inode = 0;

  // The identity of the file at path (the file system's bytes), links followed; none when
  // nothing can be found there.
  static std::optional<FileIdentity> Of(const std::string& path);

  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};
