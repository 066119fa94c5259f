#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/DisplayServers.h"

// Whether the toolkit can reach a window system, and what the program says when it cannot.
// Asked before the application object is made: when its display cannot be opened (none
// named, no server, a server that refuses the program or never answers, no plug-in) the
// toolkit aborts, or hangs, with words of its own that tell a user nothing useful.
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

struct Verdict
{
  bool canStart = false;
  // When it cannot: one line for each thing in the way of each platform the toolkit would
  // try, in French, each followed by what a server said of its own; every line ends with a
  // newline.
  std::string explanation;
};

// Whether the toolkit can start on the platforms asked for (by "-platform names", else
// QT_QPA_PLATFORM, else Wayland when WAYLAND_DISPLAY names a compositor, then X11), read and
// tried as the toolkit does: in the list's order, whatever the case of the names, past a
// platform with no plug-in or no server, but not past an X server that never answers, where
// the toolkit would wait for ever. X11 needs an X server named by "-display name", else
// DISPLAY, that lets the program in and answers; Wayland a compositor named by
// WAYLAND_DISPLAY. Whether a platform without a server (offscreen, minimal, vnc...) can show
// the program's windows is known only once the toolkit runs it.
Verdict Check(const Settings& settings, const DisplayServers& servers);

// The display the toolkit opened on platform (its name, as QGuiApplication::platformName
// gives it), named as that platform reads it: the X display ("-display name", else DISPLAY),
// the Wayland compositor (WAYLAND_DISPLAY, else the library's default, "wayland-0"); empty on
// a platform that opens none.
std::string OpenedDisplay(const Settings& settings, std::string_view platform);

// The line, ending with a newline, when the toolkit could not open the platforms asked for
// although nothing was seen in their way: its own words follow it.
std::string ToolkitFailureLine(const Settings& settings);

// The line, ending with a newline, when the platform the toolkit opened cannot show windows
// with OpenGL, which the 3-D views need and the frame composites with.
std::string NoOpenGLLine(std::string_view platform);

} // namespace GraphicalDisplay
