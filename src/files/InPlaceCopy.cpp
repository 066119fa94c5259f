#include "files/InPlaceCopy.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#include "files/FileDescriptor.h"

namespace {

// The space for size bytes from the start, without changing what the file shows. A file
// system that cannot reserve (network, FUSE) leaves the copy to find out.
bool Reserve(int fd, off_t size)
{
  if (size == 0) return true;
  int reserved = 0;
  do
    reserved = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size);
  while (reserved != 0 && errno == EINTR);
  return reserved == 0 || errno == EOPNOTSUPP || errno == ENOSYS;
}

bool CopyBytes(int from, int to, off_t size)
{
  std::vector<char> block(64 * 1024);
  for (off_t at = 0; at < size;) {
    const ssize_t read = ::pread(from, block.data(), block.size(), at);
    if (read < 0 && errno == EINTR) continue;
    if (read <= 0) return false;
    for (ssize_t done = 0; done < read;) {
      const ssize_t written =
          ::pwrite(to, block.data() + done, static_cast<std::size_t>(read - done), at + done);
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return false;
      done += written;
    }
    at += read;
  }
  return true;
}

} // namespace

bool CopyInPlace(int folder, const std::string& name, const struct stat& replaced, int contents)
{
  struct stat source
  {
  };
  if (::fstat(contents, &source) != 0) return false;
  // Non-blocking: a pipe put at that name meanwhile must not hold the save up.
  FileDescriptor file(::openat(folder, name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat opened
  {
  };
  if (!file.IsOpen() || ::fstat(file.Get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
      opened.st_dev != replaced.st_dev || opened.st_ino != replaced.st_ino)
    return false;
  return Reserve(file.Get(), source.st_size) && CopyBytes(contents, file.Get(), source.st_size) &&
         ::ftruncate(file.Get(), source.st_size) == 0 && ::fsync(file.Get()) == 0 && file.Close();
}
