#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

#include "platform/HandOverRequest.h"
#include "platform/ProgramListener.h"

// A start on a display where the program may already run: it hands its request over to that
// program, or else becomes the one that runs there.
namespace ProgramHandOver {

struct Outcome
{
  // The running program took the request: this start has nothing more to do.
  bool handedOver = false;
  // Else the socket this program now listens on; null when it runs without one (the name is
  // another user's, the lock or the socket could not be had).
  std::unique_ptr<ProgramListener> listener;
};

// At socketPath, under a lock on a file beside it, so that of two starts at the same moment
// one listens and the other hands over to it: a socket of user's whose program answers within
// wait takes the request; one whose program is gone (the connection is refused) is removed
// and its name taken; one whose program does not answer within wait (stopped) has its name
// taken over. A socket that is not the user's is left alone and never written to. Nothing
// here waits longer than wait in all.
Outcome HandOverOrListen(const std::string& socketPath, const HandOverRequest& request, uid_t user,
                         std::chrono::milliseconds wait);

// How long a start waits for the running program's answer, and for its turn at the lock.
inline constexpr std::chrono::milliseconds kAnswerWait = std::chrono::seconds(5);

// This process's start with document (the file system's bytes, relative to the working
// folder, or none), on the platform and display the toolkit opened: the socket named after
// them (ProgramSocketName) in the user's private folder (PrivateRuntimeFolder). A start that
// cannot take part (a platform without a display of the user's own, no private folder, a path
// too long) runs alone, without a listener.
Outcome StartOnDisplay(std::string_view platform, std::string_view display,
                       const std::optional<std::string>& document);

} // namespace ProgramHandOver
