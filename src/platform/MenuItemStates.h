#pragma once

#include <string_view>

// The menu bar's items as the enabling handlers see them: found by name anywhere in the bar,
// submenus included. Every name a handler uses exists in the bar.
class MenuItemStates
{
public:
  virtual ~MenuItemStates() = default;
  virtual void SetEnabled(std::string_view itemName, bool enabled) = 0;
};
