#include "platform/qt/QtFileChooser.h"

#include <QApplication>
#include <QFileDialog>

namespace {

std::optional<std::string> Chosen(const QString& path)
{
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

} // namespace

std::optional<std::string> QtFileChooser::ChooseFileToOpen(const std::string& title, const std::string& filter)
{
  return Chosen(QFileDialog::getOpenFileName(QApplication::activeWindow(), QString::fromStdString(title), QString(),
                                             QString::fromStdString(filter)));
}

std::optional<std::string> QtFileChooser::ChooseFileToSave(const std::string& title, const std::string& filter,
                                                           const std::string& suggestedName)
{
  return Chosen(QFileDialog::getSaveFileName(QApplication::activeWindow(), QString::fromStdString(title),
                                             QString::fromStdString(suggestedName), QString::fromStdString(filter)));
}
