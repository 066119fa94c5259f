#include <gtest/gtest.h>

#include <set>

#include "platform/GraphicalDisplay.h"

namespace {

// Servers that accept the names they were given and no other.
class ListedServers final : public DisplayServers
{
public:
  ListedServers(std::set<std::string> x, std::set<std::string> wayland)
      : x_(std::move(x)), wayland_(std::move(wayland))
  {
  }
  bool XServerAccepts(const std::string& display) const override { return x_.contains(display); }
  bool WaylandServerAccepts(const std::string& name) const override { return wayland_.contains(name); }

private:
  std::set<std::string> x_;
  std::set<std::string> wayland_;
};

} // namespace

TEST(GraphicalDisplay, CanStartWhereThePlatformAskedForFindsWhatItNeeds)
{
  struct Case
  {
    const char* what;
    GraphicalDisplay::Settings settings;
    bool canStart;
  };
  const Case cases[] = {
      {"nothing set", {}, false},
      {"an X display", {":0", "", "", {}}, true},
      {"an X display with no server or refusing the program", {":199", "", "", {}}, false},
      {"a Wayland display", {"", "wayland-0", "", {}}, true},
      {"a Wayland display with no compositor", {"", "wayland-9", "", {}}, false},
      {"X silent, Wayland answers", {":199", "wayland-0", "", {}}, true},
      {"a document but no display", {"", "", "", {"plan.cbn"}}, false},
      {"offscreen", {"", "", "offscreen", {}}, true},
      {"offscreen, whatever the X display", {":199", "", "offscreen", {}}, true},
      {"a platform with options", {"", "", "vnc:size=800x600", {}}, true},
      {"X11 asked for, no X display", {"", "wayland-0", "xcb", {}}, false},
      {"X11 asked for, its server silent", {":199", "wayland-0", "xcb", {}}, false},
      {"Wayland asked for, no Wayland display", {":0", "", "wayland", {}}, false},
      {"a list, the second can start", {":0", "", "wayland;xcb", {}}, true},
      {"a list, none can start", {"", "", "wayland;xcb", {}}, false},
      {"an argument", {"", "", "", {"-platform", "minimal"}}, true},
      {"an argument with two dashes", {"", "", "", {"--platform", "offscreen", "plan.cbn"}}, true},
      {"the argument overrides the variable", {"", "", "offscreen", {"-platform", "xcb"}}, false},
      {"the last argument wins", {"", "", "", {"-platform", "xcb", "-platform", "offscreen"}}, true},
      {"an argument with no name after it", {"", "", "offscreen", {"-platform"}}, true},
      {"a platform name as a document", {"", "", "", {"offscreen"}}, false},
  };
  const ListedServers servers({":0"}, {"wayland-0"});
  for (const Case& c : cases)
    EXPECT_EQ(GraphicalDisplay::CanStart(c.settings, servers), c.canStart) << c.what;
}

TEST(GraphicalDisplay, ReadsTheCommandLineWithoutTheProgramName)
{
  const char* argv[] = {"cubenor", "-platform", "offscreen", nullptr};
  const GraphicalDisplay::Settings settings = GraphicalDisplay::FromProcess(3, argv);
  EXPECT_EQ(settings.arguments, (std::vector<std::string>{"-platform", "offscreen"}));
}
