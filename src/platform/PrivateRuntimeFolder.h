#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

// The folder where the program keeps what only its user's own processes may reach (the
// socket the running program listens on): the user's runtime folder, else one of the user's
// own in the shared temporary folder.
namespace PrivateRuntimeFolder {

// Whether path is a folder (not a link to one) owned by user that no one else may list,
// enter or write.
bool IsPrivate(const std::string& path, uid_t user);

// runtimeVariable (XDG_RUNTIME_DIR, null when unset) when it names a private folder; else
// "<sharedFolder>/cubenor-<user>", made private when missing. None when neither is private
// (a folder of that name that another user made, or left open): the caller does without.
std::optional<std::string> Find(const char* runtimeVariable, uid_t user,
                                const std::string& sharedFolder = "/tmp");

} // namespace PrivateRuntimeFolder
