#pragma once

#include <functional>
#include <optional>
#include <string>

// The file dialogs: a document to open, a path to save to. Paths are the file system's
// bytes, whatever their encoding; a filter reads like "Document (*.cbn)". Cancelling gives
// no path.
class FileChooser
{
public:
  // Turns the path typed into the path of the file that will be written (a document's
  // name takes its extension).
  using FileWritten = std::function<std::string(const std::string& typedPath)>;

  virtual ~FileChooser() = default;
  virtual std::optional<std::string> ChooseFileToOpen(const std::string& title,
                                                      const std::string& filter) = 0;
  // The dialog starts in the suggested path's folder (a name alone: the working folder) with
  // its name in the name field. The name typed is taken as it is, and the path returned is
  // fileWritten of it: the file the dialog asked about before replacing it.
  virtual std::optional<std::string> ChooseFileToSave(const std::string& title, const std::string& filter,
                                                      const std::string& suggestedPath,
                                                      const FileWritten& fileWritten) = 0;
};
