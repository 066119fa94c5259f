#pragma once

#include "platform/Command.h"

class MenuItemStates;

// The Edit items belong to the platform: no window of the program handles or enables them.
// While a text field has the keyboard focus they serve that field (undo, cut, copy, paste,
// clear of its text), each enabled as the field allows; otherwise they stay disabled.
namespace TextFieldEditItems {

inline constexpr Command kCommands[] = {Command::EditUndo, Command::EditCut, Command::EditCopy,
                                        Command::EditPaste, Command::EditClear};

bool IsEditItem(Command command);
void Enable(MenuItemStates& items);
// Runs the item on the focused text field; false when the item is not an Edit item or no
// text field has the focus.
bool Run(Command command);

} // namespace TextFieldEditItems
