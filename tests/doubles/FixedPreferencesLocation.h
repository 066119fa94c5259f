/*
 * Hands back the folder given at construction, or none, on every PreferencesFolder call, so tests
 * fix where preferences live.
 */
#pragma once

#include <optional>
#include <string>

#include "platform/PreferencesLocation.h"

// A given folder (or none), for tests.
class FixedPreferencesLocation final : public PreferencesLocation
{
public:
  explicit FixedPreferencesLocation(std::optional<std::string> folder) : folder_(std::move(folder)) {}
  std::optional<std::string> PreferencesFolder() const override { return folder_; }

private:
  std::optional<std::string> folder_;
};
