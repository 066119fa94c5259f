#pragma once

#include <string>

#include "FileAttributes.h"
#include "TestMount.h"

// A folder shown again at another place through bindfs (FUSE), with options that make it
// behave as network and phone mounts do: refusing chmod, extended attributes, unnamed files.
// Needs bindfs and FUSE (root, or fusermount); where they are missing the tests skip, unless
// CUBENOR_REQUIRE_FUSE=1 (the test command as root), where that is a failure.
class BindMount final : public TestMount
{
public:
  static constexpr const char* kRequiredBy = "CUBENOR_REQUIRE_FUSE";

  BindMount(const std::string& source, const std::string& mountPoint, const std::string& options)
      : TestMount(mountPoint)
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
};
