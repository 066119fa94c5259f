#pragma once

#include <string_view>

class MenuItemStates;

// The Edit items belong to the platform: no window of the program handles or enables them.
// While a text field has the keyboard focus they serve that field (undo, cut, copy, paste,
// clear of its text), each enabled as the field allows; otherwise they stay disabled.
namespace TextFieldEditItems {

bool IsEditItem(std::string_view itemName);
void Enable(MenuItemStates& items);
// Runs the item on the focused text field; false when the item is not an Edit item or no
// text field has the focus.
bool Run(std::string_view itemName);

} // namespace TextFieldEditItems
