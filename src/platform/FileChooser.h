#pragma once

#include <optional>
#include <string>

// The file dialogs: a document to open, a path to save to. Paths are UTF-8; a filter reads
// like "Document (*.cbn)". Cancelling gives no path.
class FileChooser
{
public:
  virtual ~FileChooser() = default;
  virtual std::optional<std::string> ChooseFileToOpen(const std::string& title, const std::string& filter) = 0;
  // The suggested name is offered in the dialog's name field; the path returned is whatever
  // the user chose, with or without an extension.
  virtual std::optional<std::string> ChooseFileToSave(const std::string& title, const std::string& filter,
                                                      const std::string& suggestedName) = 0;
};
