#include "platform/HandOverConnection.h"

#include <array>
#include <cerrno>
#include <sys/socket.h>

HandOverConnection::State HandOverConnection::ReadAvailable()
{
  std::array<char, 1024> buffer{};
  for (;;) {
    const ssize_t got = ::recv(socket_.Get(), buffer.data(), buffer.size(), MSG_DONTWAIT);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return State::Waiting;
    if (got <= 0) return State::Dropped;
    const HandOverReader::State read =
        reader_.Feed(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
    if (read == HandOverReader::State::Invalid) return State::Dropped;
    if (read == HandOverReader::State::Complete) break;
  }
  const char answer = HandOverRequest::kTaken;
  const bool answered = ::send(socket_.Get(), &answer, 1, MSG_DONTWAIT | MSG_NOSIGNAL) == 1;
  socket_.Close();
  return answered ? State::Taken : State::Dropped;
}
