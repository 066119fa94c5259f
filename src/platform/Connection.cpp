#include "platform/Connection.h"

Connection& Connection::operator=(Connection&& other) noexcept
{
  if (this != &other) {
    Disconnect();
    link_ = std::move(other.link_);
  }
  return *this;
}

void Connection::Disconnect()
{
  if (std::shared_ptr<Link> link = link_.lock()) link->connected = false;
  link_.reset();
}

bool Connection::Connected() const
{
  const std::shared_ptr<Link> link = link_.lock();
  return link != nullptr && link->connected;
}
