#pragma once

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>
#include <functional>

#include "sheet/DocumentWriter.h"

class QLineEdit;

// The editor of the palette's list: a line edit that keeps its text on one line, as the
// entry field does, takes at most what a document can store of a text, and hands every
// key to the palette before anything else sees it.
// The toolkit would take Tab and Shift+Tab for focus moves and Return for closing the
// editor; the palette decides where they send the editor instead.
class PaletteItemDelegate : public QStyledItemDelegate
{
  Q_OBJECT

public:
  // The key as one character of text (Return "\r", Enter "\x03", Tab "\t") with the Shift
  // state, and the edited cell; true when the key has been dealt with.
  using KeyHandler = std::function<bool(int row, int column, const QString& key, bool shift)>;

  static constexpr qsizetype kMaxTextBytes = DocumentWriter::kMaxTextBytes;

  explicit PaletteItemDelegate(QObject* parent);

  void SetKeyHandler(KeyHandler handler) { keyHandler_ = std::move(handler); }

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

  // The editor open now, or none.
  QLineEdit* OpenEditor() const;
  // Ends the edit in progress, if any: its text goes into the list cell it was opened on
  // (which raises the list's item-changed signal), then the editor closes.
  void EndEdit();

protected:
  bool eventFilter(QObject* object, QEvent* event) override;

private:
  KeyHandler keyHandler_;
  // Set while an editor is open; the view keeps it as its only editor.
  mutable QPointer<QLineEdit> editor_;
  mutable QPersistentModelIndex index_;
};
