#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/DisplayServers.h"

// Whether the toolkit can reach a window system. Asked before the application object is
// made: when its display cannot be opened (none named, no server, a server that refuses the
// program) the toolkit aborts with a message of its own that tells a user nothing useful.
namespace GraphicalDisplay {

// What the toolkit reads to choose its platform and find its display.
struct Settings
{
  std::string display;                // DISPLAY
  std::string waylandDisplay;         // WAYLAND_DISPLAY
  std::string platformVariable;       // QT_QPA_PLATFORM
  std::vector<std::string> arguments; // the command line, without the program's name
};

// The settings of this process.
Settings FromProcess(int argc, const char* const* argv);

// Whether one of the platforms asked for (by "-platform name", else QT_QPA_PLATFORM, else the
// default X11 or Wayland) can start: X11 needs an X server named by DISPLAY that accepts the
// program, Wayland a compositor named by WAYLAND_DISPLAY; any other platform (offscreen,
// minimal, vnc...) needs neither.
bool CanStart(const Settings& settings, const DisplayServers& servers);

// What the program says on standard error when no platform can start.
std::string_view MissingMessage();

} // namespace GraphicalDisplay
