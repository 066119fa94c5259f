#include "platform/qt/QtFileChooser.h"

#include <QApplication>
#include <QFileDialog>
#include <QRegularExpression>

namespace {

std::optional<std::string> Chosen(const QString& path)
{
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

// The extension of a filter's first pattern: "cbn" for "Document (*.cbn)"; none without one.
QString FilterExtension(const QString& filter)
{
  const QRegularExpressionMatch match = QRegularExpression(R"(\*\.([^\s;)]+))").match(filter);
  return match.hasMatch() ? match.captured(1) : QString();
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
  QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(title),
                     QString::fromStdString(suggestedName), QString::fromStdString(filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // A name typed without an extension takes the filter's before the dialog asks whether to
  // replace an existing file: the question is then about the file that will be written.
  dialog.setDefaultSuffix(FilterExtension(QString::fromStdString(filter)));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return Chosen(dialog.selectedFiles().constFirst());
}
