#include "platform/FileIdentity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

std::optional<FileIdentity> FileIdentity::Of(const std::string& path)
{
  struct statx status
  {
  };
  if (path.empty() || ::statx(AT_FDCWD, path.c_str(), 0, STATX_INO | STATX_BTIME, &status) != 0)
    return std::nullopt;
  FileIdentity identity{static_cast<std::uint64_t>(makedev(status.stx_dev_major, status.stx_dev_minor)),
                        status.stx_ino};
  if ((status.stx_mask & STATX_BTIME) != 0) {
    identity.bornSeconds = status.stx_btime.tv_sec;
    identity.bornNanoseconds = status.stx_btime.tv_nsec;
  }
  return identity;
}
