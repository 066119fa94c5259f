#pragma once

#include <QString>

#include "platform/FileChooser.h"

// The toolkit's file dialogs, modal over the active window. The save dialog asks before it
// replaces a file.
class QtFileChooser final : public FileChooser
{
public:
  // replaceQuestion: the question before an existing file is replaced, "%1" its name.
  explicit QtFileChooser(QString replaceQuestion) : replaceQuestion_(std::move(replaceQuestion)) {}

  std::optional<std::string> ChooseFileToOpen(const std::string& title, const std::string& filter) override;
  std::optional<std::string> ChooseFileToSave(const std::string& title, const std::string& filter,
                                              const std::string& suggestedPath,
                                              const FileWritten& fileWritten) override;

private:
  QString replaceQuestion_;
};
