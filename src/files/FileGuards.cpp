#include "files/FileGuards.h"

#include <cerrno>
#include <cstring>
#include <sys/xattr.h>
#include <unistd.h>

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

// The attribute that holds a file's access list, in the kernel's own format: carried as it is.
constexpr const char* kAccessList = "system.posix_acl_access";

bool GroupGoesBeyondOthers(mode_t mode)
{
  const mode_t group = (mode >> 3) & 07;
  const mode_t others = mode & 07;
  return (group & ~others) != 0;
}

} // namespace

FileGuards FileGuards::Read(const std::string& path, const struct stat& status)
{
  FileGuards guards;
  guards.status_ = status;
  guards.ReadAccessList(path);
  guards.ReadOtherAttributes(path);
  return guards;
}

void FileGuards::ReadAccessList(const std::string& path)
{
  accessList_ = ReadSized([&path](char* buffer, std::size_t size) {
    return ::getxattr(path.c_str(), kAccessList, buffer, size);
  });
  // A list that is there but cannot be read cannot be carried either.
  hasAccessList_ = accessList_ || (errno != ENODATA && !IsNotSupported(errno));
}

void FileGuards::ReadOtherAttributes(const std::string& path)
{
  const std::optional<std::string> names =
      ReadSized([&path](char* buffer, std::size_t size) { return ::listxattr(path.c_str(), buffer, size); });
  if (!names) return;
  for (const char* name = names->c_str(); name < names->c_str() + names->size();
       name += std::strlen(name) + 1) {
    if (std::strcmp(name, kAccessList) == 0) continue;
    const std::optional<std::string> value = ReadSized([&path, name](char* buffer, std::size_t size) {
      return ::getxattr(path.c_str(), name, buffer, size);
    });
    if (value) attributes_.emplace_back(name, *value);
  }
}

void FileGuards::DropInheritedAccessList(int fd) const
{
  if (!hasAccessList_) ::fremovexattr(fd, kAccessList);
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
  if (!CarryAttributes(fd) && hasAccessList_) return false;
  const mode_t mode = status_.st_mode & 07777;
  // A list the folder passed on that may stay gives its named users and groups the group
  // class's rights: where those go further than others', they would gain rights.
  if (!hasAccessList_ && !RemoveAccessList(fd) && GroupGoesBeyondOthers(mode)) return false;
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
  const bool listCarried =
      accessList_ && ::fsetxattr(fd, kAccessList, accessList_->data(), accessList_->size(), 0) == 0;
  for (const auto& [name, value] : attributes_)
    ::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0);
  return listCarried;
}

// Whether the file surely has no access list now: removed, or there was none to remove. A
// mount that refuses the removal may still show a list, or say there is none while it hides
// one: nothing else tells.
bool FileGuards::RemoveAccessList(int fd)
{
  return ::fremovexattr(fd, kAccessList) == 0 || errno == ENODATA;
}
