#include "platform/qt/FileNameField.h"

#include <QFileDialog>
#include <QLineEdit>

namespace FileNameField {

QLineEdit* Find(const QFileDialog& dialog)
{
  return dialog.findChild<QLineEdit*>(kObjectName);
}

QString Typed(const QFileDialog& dialog)
{
  if (const QLineEdit* field = Find(dialog)) return field->text();
  const QStringList selected = dialog.selectedFiles();
  return selected.isEmpty() ? QString() : selected.constFirst();
}

} // namespace FileNameField
