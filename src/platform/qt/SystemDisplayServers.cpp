#include "platform/qt/SystemDisplayServers.h"

#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

SystemDisplayServers::SystemDisplayServers() = default;
SystemDisplayServers::~SystemDisplayServers() = default;

void SystemDisplayServers::Disconnect::operator()(xcb_connection_t* connection) const
{
  xcb_disconnect(connection);
}

bool SystemDisplayServers::XServerAccepts(const std::string& display) const
{
  // The connection fails for a bad name, no server, and a server that refuses this client
  // (no authority): every case in which the toolkit would abort. A failed connection is
  // still an object to give back.
  std::unique_ptr<xcb_connection_t, Disconnect> connection(xcb_connect(display.c_str(), nullptr));
  if (xcb_connection_has_error(connection.get()) != 0) return false;
  accepted_ = std::move(connection);
  return true;
}

bool SystemDisplayServers::WaylandServerAccepts(const std::string& name) const
{
  // A relative name is a socket in the runtime folder, as the Wayland client library finds it.
  std::string path = name;
  if (!name.starts_with('/')) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0') return false;
    path = std::string(runtime) + "/" + name;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof(address.sun_path)) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int socketId = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socketId < 0) return false;
  const bool accepted = connect(socketId, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  close(socketId);
  return accepted;
}
