#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the toolkit (Qt 6) takes out of the command line before the program sees it, read as
// it reads it, so that the check before it asks about the platform and the X display the
// toolkit will open, not others.
struct ToolkitArguments
{
  // "-platform NAMES", the last one; it takes the place of QT_QPA_PLATFORM.
  std::optional<std::string> platforms;
  // "-platformpluginpath FOLDER": plug-ins may come from a folder of the user's own.
  bool ownPluginFolder = false;
  // "-display NAME", the last one, as the X11 plug-in reads it from what the toolkit left.
  std::optional<std::string> xDisplay;
};

// arguments: the command line without the program's name. platformsBefore: the platforms the
// toolkit holds before it reads the arguments (its variable, or its own default), which
// decides whether "-title", "-geometry" and "-icon" take the next argument as theirs.
ToolkitArguments ReadToolkitArguments(const std::vector<std::string>& arguments,
                                      std::string_view platformsBefore);
