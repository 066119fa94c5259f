#pragma once

#include <memory>

// The link between a Signal and one of its listeners. Whoever connects keeps it and the
// listener is called until the link is cut: by Disconnect, or when the Connection is
// destroyed or replaced. A window that listens to a sheet keeps its connections as members,
// so nothing done to the sheet after the window has gone reaches the window.
class Connection
{
public:
  // What a signal keeps of each listener: whether it is still to be called.
  struct Link
  {
    virtual ~Link() = default;
    bool connected = true;
  };

  Connection() = default;
  explicit Connection(std::weak_ptr<Link> link) : link_(std::move(link)) {}
  ~Connection() { Disconnect(); }
  Connection(Connection&& other) noexcept = default;
  Connection& operator=(Connection&& other) noexcept;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  void Disconnect();
  bool Connected() const;

private:
  std::weak_ptr<Link> link_;
};
