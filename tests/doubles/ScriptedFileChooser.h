#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileChooser.h"

// Picks paths from a script, for tests, as if typed, and keeps what each dialog was asked with. Each
// dialog takes the next scripted choice (none: cancelled); with none left it is cancelled.
class ScriptedFileChooser final : public FileChooser
{
public:
  struct Request
  {
    std::string title;
    std::string filter;
    std::string suggestedPath; // empty for an open dialog
    bool save = false;
  };

  std::optional<std::string> ChooseFileToOpen(const std::string& title, const std::string& filter) override;
  std::optional<std::string> ChooseFileToSave(const std::string& title, const std::string& filter,
                                              const std::string& suggestedPath,
                                              const FileWritten& fileWritten) override;

  std::deque<std::optional<std::string>> choices;
  std::vector<Request> requests;

private:
  std::optional<std::string> Next();
};
