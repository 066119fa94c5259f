#include "app/TextFieldEditItems.h"

#include <QApplication>
#include <QLineEdit>
#include <algorithm>
#include <iterator>

#include "platform/MenuItemStates.h"

namespace TextFieldEditItems {

namespace {

QLineEdit* FocusedField()
{
  return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

} // namespace

bool IsEditItem(Command command)
{
  return std::ranges::find(kCommands, command) != std::end(kCommands);
}

void Enable(MenuItemStates& items)
{
  QLineEdit* field = FocusedField();
  if (field == nullptr || !field->isEnabled()) return;
  const bool editable = !field->isReadOnly();
  // A password field gives its text to nobody.
  const bool shown = field->echoMode() == QLineEdit::Normal;
  const bool selection = field->hasSelectedText();
  items.SetEnabled(Command::EditUndo, editable && field->isUndoAvailable());
  items.SetEnabled(Command::EditCut, editable && shown && selection);
  items.SetEnabled(Command::EditCopy, shown && selection);
  // Not asked of the clipboard: this runs before every key, and on X11 each question is a
  // round trip to whichever program owns the clipboard. Pasting nothing changes nothing.
  items.SetEnabled(Command::EditPaste, editable);
  items.SetEnabled(Command::EditClear, editable && selection);
}

bool Run(Command command)
{
  QLineEdit* field = FocusedField();
  if (field == nullptr || !IsEditItem(command)) return false;
  if (command == Command::EditUndo) field->undo();
  if (command == Command::EditCut) field->cut();
  if (command == Command::EditCopy) field->copy();
  if (command == Command::EditPaste) field->paste();
  if (command == Command::EditClear) field->del();
  return true;
}

} // namespace TextFieldEditItems
