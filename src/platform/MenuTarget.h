#pragma once

#include "platform/MenuHandlers.h"

class MenuItemStates;

// A window that takes part in the menu bar: while it is in front, the bar sends it the
// commands it registered and asks it which items to enable. Before its enabling runs every
// item but Quit is disabled and the application has enabled its own.
class MenuTarget
{
public:
  virtual ~MenuTarget() = default;
  virtual const MenuHandlers& MenuCommands() const = 0;
  virtual void Event_EnableMenuItems(MenuItemStates& items) = 0;
};
