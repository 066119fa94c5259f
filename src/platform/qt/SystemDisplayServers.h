#pragma once

#include <chrono>
#include <memory>

#include "platform/DisplayServers.h"

struct xcb_connection_t;

// Asks the servers themselves, by opening a connection: the X server as the toolkit's X11
// platform connects to it (libxcb, with the user's authority file), the Wayland compositor
// by its socket; and reads the toolkit's plug-in folders as it does.
//
// The X connection that was accepted stays open while this object lives: an X server with
// no other client (a bare Xvfb) resets when its last client leaves, and refuses the
// toolkit's own connection during the reset. Keep the object until the application object
// has connected.
class SystemDisplayServers final : public DisplayServers
{
public:
  // An X server that has not answered within answerWait is taken as silent.
  explicit SystemDisplayServers(std::chrono::milliseconds answerWait = std::chrono::seconds(5));
  ~SystemDisplayServers() override;
  SystemDisplayServers(const SystemDisplayServers&) = delete;
  SystemDisplayServers& operator=(const SystemDisplayServers&) = delete;

  XReply AskXServer(const std::string& display) const override;
  bool WaylandServerAccepts(const std::string& name) const override;
  std::vector<std::string> PlatformPlugins() const override;

private:
  struct Disconnect
  {
    void operator()(xcb_connection_t* connection) const;
  };
  std::chrono::milliseconds answerWait_;
  // Kept, not consulted again: asking is what the callers want, holding is a side effect.
  mutable std::unique_ptr<xcb_connection_t, Disconnect> accepted_;
};
