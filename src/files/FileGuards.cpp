#include "files/FileGuards.h"

#include <cerrno>
#include <cstring>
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

// A file system without extended attributes, or a mount that hides them, answers so.
bool IsNotSupported(int error)
{
  return error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS;
}

constexpr mode_t kGroupBits = 0070;

} // namespace

FileGuards FileGuards::Read(const std::string& path, const struct stat& status)
{
  FileGuards guards;
  guards.status_ = status;
  guards.noMoreOpen_ = status.st_mode & 0777;
  guards.ReadAccessList(path);
  guards.ReadOtherAttributes(path);
  return guards;
}

void FileGuards::ReadAccessList(const std::string& path)
{
  accessList_ = ReadSized([&path](char* buffer, std::size_t size) {
    return ::getxattr(path.c_str(), PosixAccessList::kAttributeName, buffer, size);
  });
  if (!accessList_ && (errno == ENODATA || IsNotSupported(errno))) return;
  hasAccessList_ = true;
  const std::optional<PosixAccessList> list =
      accessList_ ? PosixAccessList::Read(*accessList_) : std::optional<PosixAccessList>();
  // A list that cannot be read: only the owner's rights are surely no more open.
  noMoreOpen_ = list ? list->NoMoreOpenPermissions() : status_.st_mode & 0700;
}

void FileGuards::ReadOtherAttributes(const std::string& path)
{
  const std::optional<std::string> names =
      ReadSized([&path](char* buffer, std::size_t size) { return ::listxattr(path.c_str(), buffer, size); });
  if (!names) return;
  for (const char* name = names->c_str(); name < names->c_str() + names->size();
       name += std::strlen(name) + 1) {
    if (std::strcmp(name, PosixAccessList::kAttributeName) == 0) continue;
    const std::optional<std::string> value = ReadSized([&path, name](char* buffer, std::size_t size) {
      return ::getxattr(path.c_str(), name, buffer, size);
    });
    if (value) attributes_.emplace_back(name, *value);
  }
}

void FileGuards::DropInheritedAccessList(int fd) const
{
  if (!hasAccessList_) ::fremovexattr(fd, PosixAccessList::kAttributeName);
}

// Root gives a user's file back to them; a user keeps a group they belong to against a
// set-group-ID folder's. Before the mode, since a change of owner clears its set-ID bits.
bool FileGuards::KeepOwnerAndGroup(int fd) const
{
  struct stat made
  {
  };
  if (::fstat(fd, &made) != 0) return false;
  if (made.st_uid != status_.st_uid || made.st_gid != status_.st_gid) {
    if (::fchown(fd, status_.st_uid, status_.st_gid) != 0 || ::fstat(fd, &made) != 0) return false;
  }
  return made.st_uid == status_.st_uid && made.st_gid == status_.st_gid;
}

bool FileGuards::GiveTo(int fd) const
{
  const bool listCarried = CarryAttributes(fd);
  // Where the list a folder passed on may stay, its named users and groups get at most the
  // group class's rights: those go no further than others'.
  const bool noStrayList = listCarried || RemoveAccessList(fd);
  mode_t mode =
      (hasAccessList_ && !listCarried) ? (status_.st_mode & 07000) | noMoreOpen_ : status_.st_mode & 07777;
  if (!noStrayList) mode &= ~kGroupBits | ((mode & 07) << 3);
  ::fchmod(fd, mode);
  struct stat given
  {
  };
  return ::fstat(fd, &given) == 0 && (given.st_mode & 07777) == mode;
}

// Returns whether the access list went over, where the old file had one. It goes first: it
// replaces whatever list the file inherited.
bool FileGuards::CarryAttributes(int fd) const
{
  const bool listCarried = accessList_ && ::fsetxattr(fd, PosixAccessList::kAttributeName,
                                                      accessList_->data(), accessList_->size(), 0) == 0;
  for (const auto& [name, value] : attributes_)
    ::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0);
  return listCarried;
}

// Whether the file surely has no access list now: removed, or there was none to remove. A
// mount that refuses the removal may still show a list, or say there is none while it hides
// one: nothing else tells.
bool FileGuards::RemoveAccessList(int fd)
{
  return ::fremovexattr(fd, PosixAccessList::kAttributeName) == 0 || errno == ENODATA;
}
