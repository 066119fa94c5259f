#pragma once

#include <string>
#include <vector>

// What the window systems offer this program: whether their servers take a connection from
// it, and which platforms the toolkit has a plug-in for. The real ones for the program, a
// script for tests.
class DisplayServers
{
public:
  // How an X server met the connection.
  enum class XAnswer {
    Accepts,
    NotFound, // no server under that name, or none reachable there
    Refuses,  // the server turned the program away (no authority)
    Silent,   // no answer came in time (a stopped server, a host that drops the packets)
  };
  struct XReply
  {
    XAnswer answer;
    // The server's own words when it refuses, as it gave them.
    std::string reason;
  };

  virtual ~DisplayServers() = default;
  // The X server named as DISPLAY names it (":0", "host:1.0").
  virtual XReply AskXServer(const std::string& display) const = 0;
  // The Wayland compositor named as WAYLAND_DISPLAY names it ("wayland-0", or a socket path).
  virtual bool WaylandServerAccepts(const std::string& name) const = 0;
  // The names of the platform plug-ins the toolkit would find ("xcb", "offscreen"...); empty
  // when that cannot be told, so that no platform is refused for want of knowing.
  virtual std::vector<std::string> PlatformPlugins() const = 0;
};
