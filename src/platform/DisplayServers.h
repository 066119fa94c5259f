#pragma once

#include <string>

// Whether a window system's server takes a connection from this program: the real servers
// for the program, a script for tests.
class DisplayServers
{
public:
  virtual ~DisplayServers() = default;
  // The X server named as DISPLAY names it (":0", "host:1.0"): running, reachable, and
  // letting this program in.
  virtual bool XServerAccepts(const std::string& display) const = 0;
  // The Wayland compositor named as WAYLAND_DISPLAY names it ("wayland-0", or a socket path).
  virtual bool WaylandServerAccepts(const std::string& name) const = 0;
};
