#pragma once

#include <optional>
#include <string>
#include <string_view>

// The file name of the socket through which the program running on a display takes the
// documents of the starts that come after it: one name for each display a user can see
// windows on, the same however the display is spelt (":0" and ":0.0", "unix:0"), and safe as
// a file name. platform is the toolkit's ("xcb", "wayland", "wayland-egl"), display as that
// platform reads it (":0", "host:10.0", "wayland-0"). None on a platform that has no display
// of a user's own (offscreen, minimal, vnc, a whole-screen one): each start there runs alone.
std::optional<std::string> ProgramSocketName(std::string_view platform, std::string_view display);
