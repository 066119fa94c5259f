#include "platform/qt/QtFileChooser.h"

#include <QApplication>

#include "platform/qt/FileSystemPath.h"
#include "platform/qt/OpenFileDialog.h"
#include "platform/qt/SaveFileDialog.h"

std::optional<std::string> QtFileChooser::ChooseFileToOpen(const std::string& title,
                                                           const std::string& filter)
{
  OpenFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(title),
                        QString::fromStdString(filter));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Chosen();
}

std::optional<std::string> QtFileChooser::ChooseFileToSave(const std::string& title,
                                                           const std::string& filter,
                                                           const std::string& suggestedPath,
                                                           const FileWritten& fileWritten)
{
  SaveFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(title),
                        FileSystemPath::Shown(suggestedPath), QString::fromStdString(filter),
                        replaceQuestion_, fileWritten);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Chosen();
}
