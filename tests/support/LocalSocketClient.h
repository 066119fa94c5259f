#pragma once

#include <string>
#include <sys/socket.h>

#include "files/FileDescriptor.h"
#include "platform/LocalSocket.h"

// A connection to the socket at path that sent bytes, as a start does, without waiting for an
// answer; closed when it could not connect.
inline FileDescriptor ConnectAndSend(const std::string& path, const std::string& bytes)
{
  FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  const std::optional<sockaddr_un> address = LocalSocket::Address(path);
  if (!address ||
      ::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0)
    return FileDescriptor();
  if (!bytes.empty()) (void)::send(socket.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
  return socket;
}
