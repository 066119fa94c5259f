#include "platform/qt/QtFileChooser.h"

#include <QApplication>
#include <QFileDialog>

#include "platform/qt/FileSystemPath.h"
#include "platform/qt/SaveFileDialog.h"

std::optional<std::string> QtFileChooser::ChooseFileToOpen(const std::string& title, const std::string& filter)
{
  const QString path = QFileDialog::getOpenFileName(QApplication::activeWindow(), QString::fromStdString(title),
                                                    QString(), QString::fromStdString(filter));
  if (path.isEmpty()) return std::nullopt;
  return FileSystemPath::Listed(path);
}

std::optional<std::string> QtFileChooser::ChooseFileToSave(const std::string& title, const std::string& filter,
                                                           const std::string& suggestedName,
                                                           const FileWritten& fileWritten)
{
  SaveFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(title),
                        FileSystemPath::Shown(suggestedName), QString::fromStdString(filter), replaceQuestion_,
                        fileWritten);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Chosen();
}
