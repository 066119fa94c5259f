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
  // When the file was made, where the file system keeps it (else 0): a removed file's inode
  // number goes to the next file made, often at once, and a file kept by its identity must
  // not become that one.
  std::int64_t bornSeconds = 0;
  std::uint32_t bornNanoseconds = 0;

  // The identity of the file at path (the file system's bytes), links followed; none when
  // nothing can be found there.
  static std::optional<FileIdentity> Of(const std::string& path);

  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};
