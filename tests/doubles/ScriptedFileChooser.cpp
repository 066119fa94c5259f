#include "doubles/ScriptedFileChooser.h"

std::optional<std::string> ScriptedFileChooser::ChooseFileToOpen(const std::string& title, const std::string& filter)
{
  requests.push_back({title, filter, {}, false});
  return Next();
}

std::optional<std::string> ScriptedFileChooser::ChooseFileToSave(const std::string& title, const std::string& filter,
                                                                 const std::string& suggestedName)
{
  requests.push_back({title, filter, suggestedName, true});
  return Next();
}

std::optional<std::string> ScriptedFileChooser::Next()
{
  if (choices.empty()) return std::nullopt;
  std::optional<std::string> choice = std::move(choices.front());
  choices.pop_front();
  return choice;
}
