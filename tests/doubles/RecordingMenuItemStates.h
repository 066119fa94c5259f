#pragma once

#include <map>

#include "platform/MenuItemStates.h"

// Keeps the last enabled state set for each item, for tests; an item never set reads as
// disabled, as every item is before the enabling handlers run.
class RecordingMenuItemStates final : public MenuItemStates
{
public:
  void SetEnabled(Command command, bool enabled) override { states[command] = enabled; }
  bool Enabled(Command command) const
  {
    const auto found = states.find(command);
    return found != states.end() && found->second;
  }

  std::map<Command, bool> states;
};
