#include "platform/ToolkitArguments.h"

#include <algorithm>
#include <array>

namespace {

// The toolkit reads "--name" as "-name".
std::string_view OptionName(std::string_view argument)
{
  if (argument.starts_with("--")) argument.remove_prefix(1);
  return argument;
}

// The options the toolkit reads before it loads a platform, each with the argument after it.
bool TakenWithItsValue(std::string_view option, std::string_view platforms)
{
  using namespace std::string_view_literals;
  constexpr std::array always = {"-platformpluginpath"sv, "-platform"sv,     "-platformtheme"sv,
                                 "-qwindowgeometry"sv,    "-qwindowtitle"sv, "-qwindowicon"sv};
  // X11's traditional names, only while the platforms begin with X11 as spelt in lower case.
  constexpr std::array x11 = {"-geometry"sv, "-title"sv, "-icon"sv};
  if (std::find(always.begin(), always.end(), option) != always.end()) return true;
  return platforms.starts_with("xcb") && std::find(x11.begin(), x11.end(), option) != x11.end();
}

} // namespace

ToolkitArguments ReadToolkitArguments(const std::vector<std::string>& arguments,
                                      std::string_view platformsBefore)
{
  ToolkitArguments read;
  std::string platforms(platformsBefore);
  std::vector<std::string_view> left;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view option = OptionName(arguments[i]);
    if (!option.starts_with('-') || !TakenWithItsValue(option, platforms)) {
      left.push_back(arguments[i]);
      continue;
    }
    // At the end, the option is dropped with no value.
    if (++i == arguments.size()) break;
    if (option == "-platform") read.platforms = platforms = arguments[i];
    if (option == "-platformpluginpath") read.ownPluginFolder = true;
  }
  // The X11 plug-in reads its options from what is left; one at the end stays, unread.
  for (std::size_t i = 0; i + 1 < left.size(); ++i) {
    const std::string_view option = OptionName(left[i]);
    if (option == "-display") read.xDisplay = std::string(left[++i]);
    if (option == "-name" || option == "-visual") ++i;
  }
  return read;
}
