#pragma once

#include "platform/PreferencesLocation.h"

// The user's configuration folder as the desktop defines it ($XDG_CONFIG_HOME, or ~/.config).
class QtPreferencesLocation final : public PreferencesLocation
{
public:
  std::optional<std::string> PreferencesFolder() const override;
};
