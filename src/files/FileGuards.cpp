#include "files/FileGuards.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/xattr.h>
#include <unistd.h>

#include "files/PosixAccessList.h"

namespace {

// Reads a value whose size is asked first (the names of the attributes, one attribute); it
// may grow between the two calls.
template <typename Call> std::optional<std::string> ReadSized(Call call)
{
  for (int attempt = 0; attempt < 3; ++attempt) {
    const ssize_t size = call(nullptr, 0);
    if (size < 0) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    const ssize_t read = call(bytes.data(), bytes.size());
    if (read >= 0) {
      bytes.resize(static_cast<std::size_t>(read));
      return bytes;
    }
    if (errno != ERANGE) return std::nullopt;
  }
  return std::nullopt;
}

// How file systems and rights answer a change they do not make: a FUSE mount of a network
// share or a phone refuses chmod, a user may not give a file away, a file system without
// extended attributes or with read-only ones refuses them.
bool IsRefusal(int error)
{
  return error == EPERM || error == EACCES || error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS ||
         error == EINVAL || error == EROFS;
}

constexpr mode_t kGroupBits = 0070;

} // namespace

FileGuards FileGuards::Read(const std::string& path, const struct stat& status)
{
  FileGuards guards;
  guards.status_ = status;
  guards.noMoreOpen_ = status.st_mode & 0777;
  const std::optional<std::string> names =
      ReadSized([&path](char* buffer, std::size_t size) { return ::listxattr(path.c_str(), buffer, size); });
  if (!names) return guards;
  for (const char* name = names->c_str(); name < names->c_str() + names->size();
       name += std::strlen(name) + 1) {
    const std::optional<std::string> value = ReadSized([&path, name](char* buffer, std::size_t size) {
      return ::getxattr(path.c_str(), name, buffer, size);
    });
    if (!value) continue;
    if (std::strcmp(name, PosixAccessList::kAttributeName) == 0) {
      guards.hasAccessList_ = true;
      const std::optional<PosixAccessList> list = PosixAccessList::Read(*value);
      // A list this program cannot read: only the owner's rights are surely no more open.
      guards.noMoreOpen_ = list ? list->NoMoreOpenPermissions() : status.st_mode & 0700;
    }
    guards.attributes_.emplace_back(name, *value);
  }
  return guards;
}

void FileGuards::DropInheritedAccessList(int fd) const
{
  if (!hasAccessList_) ::fremovexattr(fd, PosixAccessList::kAttributeName);
}

bool FileGuards::GiveTo(int fd) const
{
  const bool groupKept = KeepOwnerAndGroup(fd);
  const bool listCarried = CarryAttributes(fd);
  mode_t mode =
      (hasAccessList_ && !listCarried) ? (status_.st_mode & 07000) | noMoreOpen_ : status_.st_mode & 07777;
  // Others' rights to the group the file was made with (a set-group-ID folder's, the user's).
  if (!groupKept) mode &= ~kGroupBits | ((mode & 07) << 3);
  return ::fchmod(fd, mode) == 0 || IsRefusal(errno);
}

// Root gives a user's file back to them; a user keeps a group they belong to against a
// set-group-ID folder's. Before the mode, since a change of owner clears its set-ID bits.
bool FileGuards::KeepOwnerAndGroup(int fd) const
{
  struct stat made
  {
  };
  if (::fstat(fd, &made) != 0) return false;
  if (made.st_uid == status_.st_uid && made.st_gid == status_.st_gid) return true;
  if (::fchown(fd, status_.st_uid, status_.st_gid) == 0) return true;
  // The file then stays this user's; the group matters more, as it opens the file to people.
  return ::fchown(fd, static_cast<uid_t>(-1), status_.st_gid) == 0 || made.st_gid == status_.st_gid;
}

// Returns whether the access list went over, where the old file had one.
bool FileGuards::CarryAttributes(int fd) const
{
  bool listCarried = false;
  for (const auto& [name, value] : attributes_) {
    const bool carried = ::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) == 0;
    if (name == PosixAccessList::kAttributeName) listCarried = carried;
  }
  return listCarried;
}
