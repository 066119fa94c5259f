#pragma once

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/mount.h>

#include "TestMount.h"

// A tmpfs mounted over a folder of the test's, for what only a file system of a given size or
// kind shows (a full disk, attribute names beyond what listxattr returns). Needs root; where
// it cannot be mounted the tests skip, unless CUBENOR_REQUIRE_TMPFS=1 (the test command as
// root), where that is a failure.
class TmpfsMount final : public TestMount
{
public:
  static constexpr const char* kRequiredBy = "CUBENOR_REQUIRE_TMPFS";

  // options as mount -o takes them: "size=256k,mode=0777".
  TmpfsMount(const std::string& mountPoint, const std::string& options) : TestMount(mountPoint)
  {
    mounted_ = ::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, options.c_str()) == 0;
    if (!mounted_) reason_ = std::string("tmpfs could not be mounted (not root?): ") + std::strerror(errno);
  }
  ~TmpfsMount()
  {
    if (mounted_) ::umount2(mountPoint_.c_str(), MNT_DETACH);
  }
};
