#include "platform/qt/OpenFileDialog.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <system_error>

#include "platform/qt/FileDetailsInFrench.h"
#include "platform/qt/FileNameField.h"
#include "platform/qt/FileSystemPath.h"

OpenFileDialog::OpenFileDialog(QWidget* parent, const QString& title, const QString& filter)
    : QFileDialog(parent, title, QString(), filter)
{
  // The name field is read here, which the system's own dialog would not let us do.
  setOptions(QFileDialog::DontUseNativeDialog);
  setAcceptMode(QFileDialog::AcceptOpen);
  setFileMode(QFileDialog::ExistingFile);
  FileDetailsInFrench::Install(*this);
  // After the toolkit's own handler, which disables the button for a name it cannot find.
  if (const QLineEdit* field = FileNameField::Find(*this))
    connect(field, &QLineEdit::textChanged, this, [this] { EnableOpenForAFileTyped(); });
}

std::optional<std::string> OpenFileDialog::FileTyped() const
{
  const QString typed = FileNameField::Typed(*this);
  if (typed.isEmpty()) return std::nullopt;
  const std::string path = FileSystemPath::Existing(FileSystemPath::Typed(directory(), typed));
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  return path;
}

void OpenFileDialog::EnableOpenForAFileTyped()
{
  const auto* buttons = findChild<QDialogButtonBox*>("buttonBox");
  QPushButton* open = buttons != nullptr ? buttons->button(QDialogButtonBox::Open) : nullptr;
  if (open != nullptr && FileTyped()) open->setEnabled(true);
}

std::optional<std::string> OpenFileDialog::Chosen() const
{
  if (typed_) return typed_;
  if (selectedFiles().isEmpty()) return std::nullopt;
  return FileSystemPath::Existing(selectedFiles().constFirst());
}

void OpenFileDialog::accept()
{
  typed_ = FileTyped();
  if (typed_) {
    QDialog::accept();
    return;
  }
  // Folders are gone into, and a name that is no file gets the toolkit's own message.
  QFileDialog::accept();
}
