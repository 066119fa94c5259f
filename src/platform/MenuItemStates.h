#pragma once

#include "platform/Command.h"

// The menu bar's items as the enabling handlers see them: found by their command anywhere
// in the bar, submenus included.
class MenuItemStates
{
public:
  virtual ~MenuItemStates() = default;
  virtual void SetEnabled(Command command, bool enabled) = 0;
};
