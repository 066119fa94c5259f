#include "platform/ProgramListener.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/LocalSocket.h"

namespace {

// Starts that come at once wait their turn; more are refused and run alone.
constexpr int kWaitingStarts = 16;

} // namespace

std::unique_ptr<ProgramListener> ProgramListener::Bind(const std::string& path, uid_t user)
{
  const std::optional<sockaddr_un> address = LocalSocket::Address(path);
  if (!address) return nullptr;
  FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (!socket.IsOpen()) return nullptr;
  if (::bind(socket.Get(), reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0)
    return nullptr;
  // The folder is the user's alone already; the socket is too, whatever the umask.
  const std::optional<FileIdentity> identity = FileIdentity::Of(path);
  if (::chmod(path.c_str(), S_IRUSR | S_IWUSR) != 0 || !identity ||
      ::listen(socket.Get(), kWaitingStarts) != 0) {
    ::unlink(path.c_str());
    return nullptr;
  }
  return std::unique_ptr<ProgramListener>(new ProgramListener(std::move(socket), path, user, *identity));
}

ProgramListener::ProgramListener(FileDescriptor socket, std::string path, uid_t user, FileIdentity identity)
    : socket_(std::move(socket)), path_(std::move(path)), user_(user), identity_(identity)
{
}

ProgramListener::~ProgramListener()
{
  // A start that found this program silent may have put its own socket there.
  if (FileIdentity::Of(path_) == identity_) ::unlink(path_.c_str());
}

FileDescriptor ProgramListener::NextConnection()
{
  for (;;) {
    FileDescriptor connection(::accept4(socket_.Get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
    if (!connection.IsOpen()) return connection;
    if (LocalSocket::PeerUser(connection.Get()) == user_) return connection;
  }
}
