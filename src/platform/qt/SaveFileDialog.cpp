#include "platform/qt/SaveFileDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <sys/stat.h>

#include "platform/qt/FileDetailsInFrench.h"
#include "platform/qt/FileNameField.h"
#include "platform/qt/FileSystemPath.h"

SaveFileDialog::SaveFileDialog(QWidget* parent, const QString& title, const QString& suggestedPath,
                               const QString& filter, QString replaceQuestion,
                               FileChooser::FileWritten fileWritten)
    : QFileDialog(parent, title, suggestedPath, filter), replaceQuestion_(std::move(replaceQuestion)),
      fileWritten_(std::move(fileWritten))
{
  // The name field is read here, which the system's own dialog would not let us do; the
  // question is ours.
  setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  setAcceptMode(QFileDialog::AcceptSave);
  setFileMode(QFileDialog::AnyFile);
  FileDetailsInFrench::Install(*this);
}

void SaveFileDialog::accept()
{
  const QString typed = FileNameField::Typed(*this);
  if (typed.isEmpty()) return;
  const QString typedPath = FileSystemPath::Typed(directory(), typed);
  if (QFileInfo(typedPath).isDir()) {
    // A folder typed is gone into, as in any file dialog.
    setDirectory(typedPath);
    if (QLineEdit* field = FileNameField::Find(*this)) field->clear();
    return;
  }
  // The file written is found as the open dialog finds a file: a Latin-1 name typed as it
  // shows is that file, asked about and replaced, not a UTF-8 twin beside it.
  const std::string path =
      FileSystemPath::Existing(FileSystemPath::Shown(fileWritten_(FileSystemPath::FromQString(typedPath))));
  if (!MayReplace(path)) return;
  chosen_ = path;
  QDialog::accept();
}

bool SaveFileDialog::MayReplace(const std::string& path)
{
  struct stat existing
  {
  };
  if (::lstat(path.c_str(), &existing) != 0) return true;
  const QString name = QFileInfo(FileSystemPath::Shown(path)).fileName();
  QMessageBox question(QMessageBox::Warning, windowTitle(), replaceQuestion_.arg(name),
                       QMessageBox::Yes | QMessageBox::No, this);
  // Return keeps the file: replacing it takes a deliberate "Oui".
  question.setDefaultButton(QMessageBox::No);
  return question.exec() == QMessageBox::Yes;
}
