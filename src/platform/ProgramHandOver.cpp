#include "platform/ProgramHandOver.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "platform/LocalSocket.h"
#include "platform/PrivateRuntimeFolder.h"
#include "platform/ProgramSocketName.h"

namespace ProgramHandOver {

namespace {

using Clock = std::chrono::steady_clock;

enum class Attempt {
  HandedOver,
  NoProgram, // nothing there, or a socket left by a program that is gone
  Silent,    // a program that does not answer in time
  Refused,   // not the user's, or it would not take the request
};

int MillisecondsLeft(Clock::time_point deadline)
{
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

// Whether socket becomes ready for events before deadline.
bool WaitFor(int socket, short events, Clock::time_point deadline)
{
  for (;;) {
    pollfd watched{socket, events, 0};
    const int ready = ::poll(&watched, 1, MillisecondsLeft(deadline));
    if (ready > 0) return true;
    if (ready == 0 || errno != EINTR) return false;
  }
}

// The lock is held by a start for a moment only; one that stopped there holds up no other
// start longer than the deadline.
FileDescriptor LockBeside(const std::string& socketPath, Clock::time_point deadline)
{
  const std::string path = socketPath + ".lock";
  FileDescriptor lock(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR));
  if (!lock.IsOpen()) return lock;
  while (::flock(lock.Get(), LOCK_EX | LOCK_NB) != 0) {
    if ((errno != EWOULDBLOCK && errno != EINTR) || Clock::now() >= deadline) return FileDescriptor();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return lock;
}

bool SendWhole(int socket, const std::string& message, Clock::time_point deadline)
{
  std::size_t sent = 0;
  while (sent < message.size()) {
    const ssize_t wrote =
        ::send(socket, message.data() + sent, message.size() - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
    if (wrote > 0) {
      sent += static_cast<std::size_t>(wrote);
    } else if (wrote < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
      return false;
    } else if (!WaitFor(socket, POLLOUT, deadline)) {
      return false;
    }
  }
  return true;
}

Attempt TryHandOver(const std::string& path, const sockaddr_un& address, const HandOverRequest& request,
                    uid_t user, Clock::time_point deadline)
{
  struct stat status
  {
  };
  if (::lstat(path.c_str(), &status) != 0) return errno == ENOENT ? Attempt::NoProgram : Attempt::Refused;
  // Checked before connecting: a request is never written to another user's program.
  if (!S_ISSOCK(status.st_mode) || status.st_uid != user) return Attempt::Refused;
  FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (!socket.IsOpen()) return Attempt::Refused;
  if (::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
    if (errno == ECONNREFUSED) {
      // Its program is gone (killed): the name is free.
      ::unlink(path.c_str());
      return Attempt::NoProgram;
    }
    if (errno == ENOENT) return Attempt::NoProgram;
    // Its queue is full: the program takes no one.
    if (errno == EAGAIN) return Attempt::Silent;
    return Attempt::Refused;
  }
  if (LocalSocket::PeerUser(socket.Get()) != user) return Attempt::Refused;
  if (!SendWhole(socket.Get(), request.Encoded(), deadline)) return Attempt::Silent;
  if (!WaitFor(socket.Get(), POLLIN, deadline)) return Attempt::Silent;
  char answer = 0;
  const bool taken = ::recv(socket.Get(), &answer, 1, MSG_DONTWAIT) == 1 && answer == HandOverRequest::kTaken;
  return taken ? Attempt::HandedOver : Attempt::Refused;
}

} // namespace

Outcome HandOverOrListen(const std::string& socketPath, const HandOverRequest& request, uid_t user,
                         std::chrono::milliseconds wait)
{
  const Clock::time_point deadline = Clock::now() + wait;
  const std::optional<sockaddr_un> address = LocalSocket::Address(socketPath);
  if (!address) return {};
  const FileDescriptor lock = LockBeside(socketPath, deadline);
  if (!lock.IsOpen()) return {};
  switch (TryHandOver(socketPath, *address, request, user, deadline)) {
  case Attempt::HandedOver:
    return {true, nullptr};
  case Attempt::Silent:
    // Stopped, or too busy to answer: this start runs on its own, and the starts after it
    // come to this one.
    ::unlink(socketPath.c_str());
    [[fallthrough]];
  case Attempt::NoProgram:
    return {false, ProgramListener::Bind(socketPath, user)};
  case Attempt::Refused:
    break;
  }
  return {};
}

Outcome StartOnDisplay(std::string_view platform, std::string_view display,
                       const std::optional<std::string>& document)
{
  const std::optional<std::string> name = ProgramSocketName(platform, display);
  const uid_t user = ::geteuid();
  const std::optional<std::string> folder = PrivateRuntimeFolder::Find(std::getenv("XDG_RUNTIME_DIR"), user);
  std::error_code error;
  const std::optional<HandOverRequest> request =
      HandOverRequest::ForStart(document, std::filesystem::current_path(error).native());
  if (!name || !folder || !request) return {};
  return HandOverOrListen(*folder + "/" + *name, *request, user, kAnswerWait);
}

} // namespace ProgramHandOver
