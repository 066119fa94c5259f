#include "sheetwindow/AtomicFileSave.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <random>
#include <streambuf>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// Plain POSIX calls on the path's bytes: a name that is not valid UTF-8 (a Latin-1 "café"
// from an older disk) would not survive the toolkit's file names.
namespace {

// A stream buffer that gathers bytes and hands them to a file descriptor in large blocks
// (the document is written a field of a few bytes at a time); a failed write shows as a
// failure of the stream.
class DescriptorStreamBuf final : public std::streambuf
{
public:
  explicit DescriptorStreamBuf(int fd) : fd_(fd) { setp(buffer_.data(), buffer_.data() + buffer_.size()); }

protected:
  int_type overflow(int_type c) override
  {
    if (!WriteOut()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
  }
  int sync() override { return WriteOut() ? 0 : -1; }

private:
  bool WriteOut()
  {
    const char* next = pbase();
    const char* const end = pptr();
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    while (next < end) {
      const ssize_t written = ::write(fd_, next, static_cast<std::size_t>(end - next));
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return false;
      next += written;
    }
    return true;
  }

  static constexpr std::size_t kBlock = 64 * 1024;
  int fd_;
  std::vector<char> buffer_ = std::vector<char>(kBlock);
};

std::string Folder(const std::string& path)
{
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {};
  return path.substr(0, slash + 1);
}

// The file a save replaces: path itself, or where its chain of links ends.
std::string FollowLinks(std::string path)
{
  for (int depth = 0; depth < 40; ++depth) {
    struct stat link
    {
    };
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
    std::array<char, 4096> target{};
    const ssize_t size = ::readlink(path.c_str(), target.data(), target.size());
    if (size <= 0 || static_cast<std::size_t>(size) >= target.size()) return path;
    const std::string to(target.data(), static_cast<std::size_t>(size));
    path = to.front() == '/' ? to : Folder(path) + to;
  }
  return path;
}

// A new file beside target that no one else has made; -1 when none can be made there.
int CreateTemporary(const std::string& target, std::string& temporary)
{
  std::random_device seed;
  std::mt19937 random(seed());
  constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = target + ".";
    for (int i = 0; i < 6; ++i)
      temporary += kLetters[random() % kLetters.size()];
    // 0666 under the user's umask, as any new file; a replaced file's mode is copied after.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool WriteAndClose(int fd, const std::function<bool(std::ostream&)>& write)
{
  bool written;
  {
    DescriptorStreamBuf buffer(fd);
    std::ostream out(&buffer);
    written = write(out) && out.flush();
  }
  written = written && ::fsync(fd) == 0;
  return ::close(fd) == 0 && written;
}

} // namespace

bool SaveFileAtomically(const std::string& path, const std::function<bool(std::ostream&)>& write)
{
  const std::string target = FollowLinks(path);
  struct stat existing
  {
  };
  const bool replacing = ::stat(target.c_str(), &existing) == 0;
  // Never put a file in a folder's place, nor write over the target in place.
  if (replacing && !S_ISREG(existing.st_mode)) return false;
  std::string temporary;
  const int fd = CreateTemporary(target, temporary);
  if (fd < 0) return false;
  const bool keptMode = !replacing || ::fchmod(fd, existing.st_mode & 07777) == 0;
  if (WriteAndClose(fd, write) && keptMode && ::rename(temporary.c_str(), target.c_str()) == 0) return true;
  ::unlink(temporary.c_str());
  return false;
}
