#include <gtest/gtest.h>

#include "platform/GraphicalDisplay.h"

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
      {"a Wayland display", {"", "wayland-0", "", {}}, true},
      {"a document but no display", {"", "", "", {"plan.cbn"}}, false},
      {"offscreen", {"", "", "offscreen", {}}, true},
      {"a platform with options", {"", "", "vnc:size=800x600", {}}, true},
      {"X11 asked for, no X display", {"", "wayland-0", "xcb", {}}, false},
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
  for (const Case& c : cases)
    EXPECT_EQ(GraphicalDisplay::CanStart(c.settings), c.canStart) << c.what;
}

TEST(GraphicalDisplay, ReadsTheCommandLineWithoutTheProgramName)
{
  const char* argv[] = {"cubenor", "-platform", "offscreen", nullptr};
  const GraphicalDisplay::Settings settings = GraphicalDisplay::FromProcess(3, argv);
  EXPECT_EQ(settings.arguments, (std::vector<std::string>{"-platform", "offscreen"}));
}
