#pragma once

#include <QString>

class QFileDialog;
class QLineEdit;

// The name field of the toolkit's own file dialog, which our dialogs read as typed. The
// toolkit gives it no public access: it is found by its object name, which another version
// of the toolkit may change.
namespace FileNameField {

inline constexpr const char* kObjectName = "fileNameEdit";

// The field, or none when this version of the toolkit names it otherwise.
QLineEdit* Find(const QFileDialog& dialog);
// The text of the field; without the field, the dialog's own reading of it, its first
// selected file, so that a dialog still opens and saves.
QString Typed(const QFileDialog& dialog);

} // namespace FileNameField
