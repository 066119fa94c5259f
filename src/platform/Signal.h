#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Connection.h"

// An event of a model object that any number of listeners may follow. A listener is
// called for as long as the Connection that Connect returned lives (see Connection);
// one that disconnects during a call is not called afterwards, even within that call.
//
// A copied object starts with no listener: its listeners followed the original.
template <class... Args> class Signal
{
public:
  using Listener = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) {}
  Signal& operator=(const Signal&) { return *this; }

  [[nodiscard]] Connection Connect(Listener listener)
  {
    Prune();
    auto slot = std::make_shared<Slot>();
    slot->listener = std::move(listener);
    slots_.push_back(slot);
    return Connection(slot);
  }

  // Calls every connected listener in the order they connected.
  void operator()(Args... args) const
  {
    // Listeners may connect or disconnect while they run: call a snapshot, checking each
    // one is still connected right before its call.
    const std::vector<std::shared_ptr<Slot>> snapshot = slots_;
    for (const std::shared_ptr<Slot>& slot : snapshot) {
      if (slot->connected) slot->listener(args...);
    }
  }

  bool HasListeners() const
  {
    return std::any_of(slots_.begin(), slots_.end(),
                       [](const std::shared_ptr<Slot>& s) { return s->connected; });
  }

private:
  struct Slot : Connection::Link
  {
    Listener listener;
  };

  void Prune()
  {
    std::erase_if(slots_, [](const std::shared_ptr<Slot>& s) { return !s->connected; });
  }

  std::vector<std::shared_ptr<Slot>> slots_;
};
