/*
 * Puts the palette's key handling ahead of the list's editor. createEditor records the editor and
 * its cell, eventFilter hands each key press on that editor to the handler as text plus Shift, and
 * destroyEditor forgets them. EndEdit commits and closes through the view's own signals.
 */
#include "dialogs/PaletteItemDelegate.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "dialogs/OneLineValidator.h"

namespace {

// A key as one character of text: Return, Enter and Tab carry none of their own in every
// case (Enter arrives as "\r", Shift+Tab as Backtab).
QString KeyText(const QKeyEvent& event)
{
  switch (event.key()) {
  case Qt::Key_Return:
    return QStringLiteral("\r");
  case Qt::Key_Enter:
    return QString(QChar(3));
  case Qt::Key_Tab:
  case Qt::Key_Backtab:
    return QStringLiteral("\t");
  default:
    return event.text();
  }
}

} // namespace

PaletteItemDelegate::PaletteItemDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QWidget* PaletteItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                           const QModelIndex& index) const
{
  auto* editor = new QLineEdit(parent);
  editor->setFrame(false);
  editor->setValidator(new OneLineValidator(kMaxTextBytes, editor));
  // Remembered so that eventFilter answers only for this editor and EndEdit knows what to commit;
  // the persistent index follows the row if the model moves it.
  editor_ = editor;
  index_ = index;
  return editor;
}

void PaletteItemDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
  // Only the recorded editor clears the record, so destroying another editor leaves the open one
  // tracked.
  if (editor == editor_) {
    editor_ = nullptr;
    index_ = QPersistentModelIndex();
  }
  QStyledItemDelegate::destroyEditor(editor, index);
}

QLineEdit* PaletteItemDelegate::OpenEditor() const
{
  return editor_;
}

void PaletteItemDelegate::EndEdit()
{
  QLineEdit* editor = editor_;
  if (editor == nullptr) return;
  emit commitData(editor);
  emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool PaletteItemDelegate::eventFilter(QObject* object, QEvent* event)
{
  if (event->type() == QEvent::KeyPress && object == editor_ && keyHandler_ && index_.isValid()) {
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // Backtab counts as shifted even when the modifier flags do not say so.
    const bool shift = key.key() == Qt::Key_Backtab || (key.modifiers() & Qt::ShiftModifier) != 0;
    if (keyHandler_(index_.row(), index_.column(), KeyText(key), shift)) return true;
  }
  return QStyledItemDelegate::eventFilter(object, event);
}
