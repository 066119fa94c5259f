#pragma once

#include <optional>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>

// What the program's local (AF_UNIX) sockets share.
namespace LocalSocket {

// The address of a socket file; none when the path is too long for one.
std::optional<sockaddr_un> Address(const std::string& path);

// The user of the process at the other end of a connected socket, as the system vouches for
// it (not as the process says); none when it cannot be told.
std::optional<uid_t> PeerUser(int socket);

} // namespace LocalSocket
