#include "app/TextFieldEditItems.h"

#include <QApplication>
#include <QLineEdit>

#include "platform/MenuItemStates.h"

namespace TextFieldEditItems {

namespace {

QLineEdit* FocusedField()
{
  return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

} // namespace

bool IsEditItem(std::string_view itemName)
{
  return itemName == "EditUndo" || itemName == "EditCut" || itemName == "EditCopy" || itemName == "EditPaste" ||
         itemName == "EditClear";
}

void Enable(MenuItemStates& items)
{
  QLineEdit* field = FocusedField();
  if (field == nullptr || !field->isEnabled()) return;
  const bool editable = !field->isReadOnly();
  // A password field gives its text to nobody.
  const bool shown = field->echoMode() == QLineEdit::Normal;
  const bool selection = field->hasSelectedText();
  items.SetEnabled("EditUndo", editable && field->isUndoAvailable());
  items.SetEnabled("EditCut", editable && shown && selection);
  items.SetEnabled("EditCopy", shown && selection);
  // Not asked of the clipboard: this runs before every key, and on X11 each question is a
  // round trip to whichever program owns the clipboard. Pasting nothing changes nothing.
  items.SetEnabled("EditPaste", editable);
  items.SetEnabled("EditClear", editable && selection);
}

bool Run(std::string_view itemName)
{
  QLineEdit* field = FocusedField();
  if (field == nullptr || !IsEditItem(itemName)) return false;
  if (itemName == "EditUndo") field->undo();
  if (itemName == "EditCut") field->cut();
  if (itemName == "EditCopy") field->copy();
  if (itemName == "EditPaste") field->paste();
  if (itemName == "EditClear") field->del();
  return true;
}

} // namespace TextFieldEditItems
