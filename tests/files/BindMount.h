#pragma once

#include <cstdlib>
#include <string>
#include <string_view>
#include <sys/stat.h>

#include "FileAttributes.h"

// A folder shown again at another place through bindfs (FUSE), with options that make it
// behave as network and phone mounts do: refusing chmod, extended attributes, unnamed files.
// Needs bindfs and FUSE (root, or fusermount); where they are missing the tests skip, unless
// CUBENOR_REQUIRE_FUSE=1 (the test command as root), where that is a failure.
class BindMount
{
public:
  BindMount(const std::string& source, const std::string& mountPoint, const std::string& options)
      : mountPoint_(mountPoint)
  {
    if (!HasTool("bindfs")) {
      reason_ = "bindfs is not installed";
      return;
    }
    mounted_ = RunQuietly("bindfs " + options + " '" + source + "' '" + mountPoint + "'");
    if (!mounted_) reason_ = "bindfs could not mount (no FUSE here?)";
  }
  ~BindMount()
  {
    if (mounted_ && !RunQuietly("umount '" + mountPoint_ + "'"))
      RunQuietly("fusermount -u '" + mountPoint_ + "'");
  }
  BindMount(const BindMount&) = delete;
  BindMount& operator=(const BindMount&) = delete;

  bool IsMounted() const { return mounted_; }
  const std::string& Reason() const { return reason_; }

  static bool Required()
  {
    const char* value = std::getenv("CUBENOR_REQUIRE_FUSE");
    return value != nullptr && std::string_view(value) == "1";
  }

private:
  std::string mountPoint_;
  bool mounted_ = false;
  std::string reason_;
};
