#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/MenuItemStates.h"

// Keeps the last enabled state set for each item, for tests; an item never set reads as
// disabled, as every item is before the enabling handlers run.
class RecordingMenuItemStates final : public MenuItemStates
{
public:
  void SetEnabled(std::string_view itemName, bool enabled) override { states[std::string(itemName)] = enabled; }
  bool Enabled(const std::string& itemName) const
  {
    const auto found = states.find(itemName);
    return found != states.end() && found->second;
  }

  std::map<std::string, bool> states;
};
