#pragma once

#include <QFileDialog>
#include <optional>
#include <string>

#include "platform/FileChooser.h"

// The toolkit's save dialog, taking the name typed as it stands. The toolkit's own dialog
// reads quotes in the name field as a list of files and asks about the name typed, not
// about the file then written; this one turns the name typed into the file written first,
// and asks about that file before it replaces it. "No" goes back to the dialog.
class SaveFileDialog final : public QFileDialog
{
public:
  // replaceQuestion holds "%1" where the file's name goes.
  SaveFileDialog(QWidget* parent, const QString& title, const QString& suggestedPath, const QString& filter,
                 QString replaceQuestion, FileChooser::FileWritten fileWritten);

  // The file to write, once the dialog was accepted.
  const std::optional<std::string>& Chosen() const { return chosen_; }

  void accept() override;

private:
  bool MayReplace(const std::string& path);

  QString replaceQuestion_;
  FileChooser::FileWritten fileWritten_;
  std::optional<std::string> chosen_;
};
