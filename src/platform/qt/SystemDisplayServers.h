#pragma once

#include "platform/DisplayServers.h"

// Asks the servers themselves, by opening a connection and closing it again: the X server
// as the toolkit's X11 platform connects to it (libxcb, with the user's authority file),
// the Wayland compositor by its socket.
class SystemDisplayServers final : public DisplayServers
{
public:
  bool XServerAccepts(const std::string& display) const override;
  bool WaylandServerAccepts(const std::string& name) const override;
};
