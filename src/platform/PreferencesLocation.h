#pragma once

#include <optional>
#include <string>

// Where the per-user preferences file lives: a folder (UTF-8 path), or none when the platform
// has no such folder. The folder may not exist yet.
class PreferencesLocation
{
public:
  virtual ~PreferencesLocation() = default;
  virtual std::optional<std::string> PreferencesFolder() const = 0;
};
