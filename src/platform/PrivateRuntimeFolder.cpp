#include "platform/PrivateRuntimeFolder.h"

#include <sys/stat.h>

namespace PrivateRuntimeFolder {

bool IsPrivate(const std::string& path, uid_t user)
{
  struct stat status
  {
  };
  if (::lstat(path.c_str(), &status) != 0) return false;
  return S_ISDIR(status.st_mode) && status.st_uid == user && (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

std::optional<std::string> Find(const char* runtimeVariable, uid_t user, const std::string& sharedFolder)
{
  if (runtimeVariable != nullptr && *runtimeVariable != '\0' && IsPrivate(runtimeVariable, user))
    return std::string(runtimeVariable);
  // Made by whoever came first: checked afterwards, whoever that was.
  const std::string own = sharedFolder + "/cubenor-" + std::to_string(user);
  ::mkdir(own.c_str(), S_IRWXU);
  if (IsPrivate(own, user)) return own;
  return std::nullopt;
}

} // namespace PrivateRuntimeFolder
