#include "platform/qt/OpenFileDialog.h"

#include <QLineEdit>
#include <filesystem>
#include <system_error>

#include "platform/qt/FileSystemPath.h"

OpenFileDialog::OpenFileDialog(QWidget* parent, const QString& title, const QString& filter)
    : QFileDialog(parent, title, QString(), filter)
{
  // The name field is read here, which the system's own dialog would not let us do.
  setOptions(QFileDialog::DontUseNativeDialog);
  setAcceptMode(QFileDialog::AcceptOpen);
  setFileMode(QFileDialog::ExistingFile);
}

std::optional<std::string> OpenFileDialog::Chosen() const
{
  if (typed_) return typed_;
  if (selectedFiles().isEmpty()) return std::nullopt;
  return FileSystemPath::Existing(selectedFiles().constFirst());
}

void OpenFileDialog::accept()
{
  const auto* field = findChild<QLineEdit*>("fileNameEdit");
  const QString typed = field != nullptr ? field->text() : QString();
  if (!typed.isEmpty()) {
    const std::string path = FileSystemPath::Existing(directory().absoluteFilePath(typed));
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) {
      typed_ = path;
      QDialog::accept();
      return;
    }
  }
  // Folders are gone into, and a name that is no file gets the toolkit's own message.
  QFileDialog::accept();
}
