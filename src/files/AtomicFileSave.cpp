#include "files/AtomicFileSave.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <streambuf>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "files/FileDescriptor.h"
#include "files/FileGuards.h"
#include "files/FolderTemporaryFile.h"
#include "files/InPlaceCopy.h"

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

// The folder the file goes into, kept open so that every step works in that one folder and it
// can be synced. A folder that may be written but not read is still reached (without a sync).
FileDescriptor OpenFolder(const std::string& folder)
{
  const char* const name = folder.empty() ? "." : folder.c_str();
  const int fd = ::open(name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0 || errno != EACCES) return FileDescriptor(fd);
  return FileDescriptor(::open(name, O_PATH | O_DIRECTORY | O_CLOEXEC));
}

// A writer that throws fails the save like one that refuses: the user is told and keeps the
// document, where an exception through the event loop would end the program.
bool WriteAll(int fd, const std::function<bool(std::ostream&)>& write)
{
  DescriptorStreamBuf buffer(fd);
  std::ostream out(&buffer);
  try {
    return write(out) && out.flush();
  } catch (...) {
    return false;
  }
}

// Until the folder is on the disk, a power cut can bring the old file back. A file system
// that cannot sync a folder (or a folder reached without reading it) keeps it as it does.
bool SyncFolder(int folder)
{
  return ::fsync(folder) == 0 || errno == EINVAL || errno == EROFS || errno == EBADF;
}

} // namespace

bool SaveFileAtomically(const std::string& path, const std::function<bool(std::ostream&)>& write)
{
  const std::string target = FollowLinks(path);
  const std::string folderPath = Folder(target);
  const std::string name = target.substr(folderPath.size());
  if (name.empty()) return false;
  const FileDescriptor folder = OpenFolder(folderPath);
  if (!folder.IsOpen()) return false;
  struct stat existing
  {
  };
  const bool replacing = ::fstatat(folder.Get(), name.c_str(), &existing, 0) == 0;
  if (!replacing && errno != ENOENT) return false;
  // Never put a file in the place of a folder or anything else than a file; and a file its
  // user protected from writing, or someone else's, is not written behind their back.
  if (replacing &&
      (!S_ISREG(existing.st_mode) || ::faccessat(folder.Get(), name.c_str(), W_OK, AT_EACCESS) != 0))
    return false;
  // Open to its owner alone until the old file's guards are in place: a reader who opened it
  // during the write would keep it after the rename.
  const FileGuards guards = replacing ? FileGuards::Read(target, existing) : FileGuards();
  FolderTemporaryFile temporary(folder.Get(), replacing ? guards.PermissionsWhileWritten() : 0666);
  if (!temporary.IsOpen()) return false;
  if (replacing) guards.DropInheritedAccessList(temporary.Descriptor());
  if (!WriteAll(temporary.Descriptor(), write)) return false;
  // A new file that cannot be the old one's owner's and group's, or take its mode and access
  // list, would take the document away from them, shut people out or let them in: the old
  // file takes the contents instead.
  if (replacing &&
      (!guards.KeepOwnerAndGroup(temporary.Descriptor()) || !guards.GiveTo(temporary.Descriptor())))
    return CopyInPlace(folder.Get(), name, existing, temporary.Descriptor());
  return ::fsync(temporary.Descriptor()) == 0 && temporary.PutInPlaceOf(name) && SyncFolder(folder.Get());
}
