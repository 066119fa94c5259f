#include "files/FolderTemporaryFile.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <string_view>
#include <unistd.h>

namespace {

// An unnamed file is reached by name through the process's own descriptors: the one way an
// ordinary user may link it into its folder.
std::string DescriptorPath(int fd)
{
  return "/proc/self/fd/" + std::to_string(fd);
}

std::string RandomHiddenName()
{
  thread_local std::mt19937 random{std::random_device{}()};
  constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string name = ".cubenor-";
  for (int i = 0; i < 6; ++i)
    name += kLetters[random() % kLetters.size()];
  return name;
}

// Gives make free hidden names until it takes one (true) or fails for another reason than the
// name being taken already (false, errno as make left it).
template <typename Make> bool TakeHiddenName(std::string& taken, Make make)
{
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = RandomHiddenName();
    if (make(name)) {
      taken = std::move(name);
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

} // namespace

FolderTemporaryFile::FolderTemporaryFile(int folder, mode_t permissions, Naming naming) : folder_(folder)
{
  if (naming == Naming::UnnamedWherePossible && OpenUnnamed(permissions)) return;
  OpenUnderHiddenName(permissions);
}

FolderTemporaryFile::~FolderTemporaryFile()
{
  // Closed first: a FUSE mount keeps a file removed while open under a name of its own
  // (.fuse_hidden...) until it is closed.
  file_.Close();
  if (!hiddenName_.empty()) ::unlinkat(folder_, hiddenName_.c_str(), 0);
}

bool FolderTemporaryFile::OpenUnnamed(mode_t permissions)
{
  FileDescriptor file(::openat(folder_, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, permissions));
  // Without /proc it could never be given a name: better a hidden name from the start.
  if (!file.IsOpen() || ::access(DescriptorPath(file.Get()).c_str(), F_OK) != 0) return false;
  file_ = std::move(file);
  return true;
}

bool FolderTemporaryFile::OpenUnderHiddenName(mode_t permissions)
{
  return TakeHiddenName(hiddenName_, [this, permissions](const std::string& name) {
    file_ =
        FileDescriptor(::openat(folder_, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, permissions));
    return file_.IsOpen();
  });
}

bool FolderTemporaryFile::PutInPlaceOf(const std::string& name)
{
  if (!file_.IsOpen()) return false;
  const bool named = !hiddenName_.empty() || TakeHiddenName(hiddenName_, [this](const std::string& hidden) {
    return ::linkat(AT_FDCWD, DescriptorPath(file_.Get()).c_str(), folder_, hidden.c_str(),
                    AT_SYMLINK_FOLLOW) == 0;
  });
  if (!named || ::renameat(folder_, hiddenName_.c_str(), folder_, name.c_str()) != 0) return false;
  hiddenName_.clear();
  return file_.Close();
}
