#pragma once

#include "platform/FileChooser.h"

// The toolkit's file dialogs, modal over the active window. A name typed in the save dialog
// without an extension gets the filter's.
class QtFileChooser final : public FileChooser
{
public:
  std::optional<std::string> ChooseFileToOpen(const std::string& title, const std::string& filter) override;
  std::optional<std::string> ChooseFileToSave(const std::string& title, const std::string& filter,
                                              const std::string& suggestedName) override;
};
