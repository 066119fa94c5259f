/*
 * Checks ProgramSocketName, which turns a platform name and a display string into the socket file
 * name a running program listens on, or into no name where the platform gives no display of the
 * user's own. The first test pins exact names and checks that each is a plain file name. The
 * second checks that spellings of one X display share a name while any two displays in its list
 * differ.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/ProgramSocketName.h"

namespace {

struct Display
{
  const char* platform;
  const char* display;
};

std::optional<std::string> NameOf(const Display& display)
{
  return ProgramSocketName(display.platform, display.display);
}

// find_first_not_of returns npos only when every character is in the set, so an empty name would
// also pass.
bool SafeAsAFileName(const std::string& name)
{
  return name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._-") ==
         std::string::npos;
}

} // namespace

TEST(ProgramSocketName, NamesEachDisplayByItsPlatformAndServer)
{
  struct Case
  {
    Display display;
    std::optional<std::string> name;
  };
  // The X cases show the screen number after '.' being dropped: "localhost:10.0" gives the name of
  // display 10 on localhost.
  const Case cases[] = {
      {{"xcb", ":0"}, "cubenor-x11-0"},
      {{"xcb", ":12"}, "cubenor-x11-12"},
      {{"xcb", "localhost:10.0"}, "cubenor-x11-localhost-10"},
      {{"xcb", "[::1]:3"}, "cubenor-x11-_5B_3A_3A1_5D-3"},
      {{"xcb", "a/b:1"}, "cubenor-x11-a_2Fb-1"},
      {{"xcb", "0"}, "cubenor-x11.0"},
      {{"wayland", "wayland-0"}, "cubenor-wayland-wayland-0"},
      {{"wayland-egl", "/run/user/1000/wayland-1"}, "cubenor-wayland-_2Frun_2Fuser_2F1000_2Fwayland-1"},
      // No display of a user's own: every start runs alone.
      {{"offscreen", ""}, std::nullopt},
      {{"minimal", ""}, std::nullopt},
      {{"vnc", ""}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NameOf(c.display), c.name) << c.display.platform << " " << c.display.display;
    if (c.name) {
      EXPECT_TRUE(SafeAsAFileName(*c.name)) << *c.name;
    }
  }
}

TEST(ProgramSocketName, SpellingsOfOneDisplayShareANameAndOtherDisplaysNever)
{
  const Display same[][3] = {
      {{"xcb", ":0"}, {"xcb", ":0.0"}, {"xcb", "unix:0.1"}},
      {{"xcb", "host:1"}, {"xcb", "host:1.0"}, {"xcb", "host:1.2"}},
  };
  // Each row is compared with its own first spelling, so every spelling in a row must map to one
  // name.
  for (const auto& spellings : same) {
    for (const Display& spelling : spellings)
      EXPECT_EQ(NameOf(spelling), NameOf(spellings[0])) << spelling.display;
  }
  // Names that a careless scheme would mix up: a host with a '-' or a digit, a name that does
  // not read as an X display, the same name on another platform.
  const Display different[] = {
      {"xcb", ":0"},      {"xcb", ":1"},        {"xcb", ":10"},           {"xcb", "0:1"},
      {"xcb", "1:0"},     {"xcb", "a-1:0"},     {"xcb", "a:10"},          {"xcb", "a-10"},
      {"xcb", "::0"},     {"xcb", "_3A:0"},     {"xcb", "3A-0"},          {"xcb", "localhost:0"},
      {"xcb", "0"},       {"xcb", "wayland-0"}, {"wayland", "wayland-0"}, {"wayland", "wayland-1"},
      {"wayland", "w:0"}, {"wayland", "w_3A0"},
  };
  // Every ordered pair is compared and only an entry against itself is skipped, so the list must
  // hold no two entries meant to share a name.
  for (const Display& one : different) {
    for (const Display& other : different) {
      if (&one == &other) continue;
      EXPECT_NE(NameOf(one), NameOf(other))
          << one.platform << " " << one.display << " / " << other.platform << " " << other.display;
    }
  }
}
