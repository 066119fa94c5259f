/*
 * Logs each dialog as a Request, then answers it from the front of choices through Next.
 */
#include "doubles/ScriptedFileChooser.h"

std::optional<std::string> ScriptedFileChooser::ChooseFileToOpen(const std::string& title,
                                                                 const std::string& filter)
{
  requests.push_back({title, filter, {}, false});
  return Next();
}

std::optional<std::string> ScriptedFileChooser::ChooseFileToSave(const std::string& title,
                                                                 const std::string& filter,
                                                                 const std::string& suggestedPath,
                                                                 const FileWritten& fileWritten)
{
  // The typed path goes through fileWritten and its result is returned; on a cancel the callback
  // is never run.
  requests.push_back({title, filter, suggestedPath, true});
  // As the real dialog does: what is typed becomes the file written.
  std::optional<std::string> typed = Next();
  if (!typed) return std::nullopt;
  return fileWritten(*typed);
}

std::optional<std::string> ScriptedFileChooser::Next()
{
  // An empty script cancels; a scripted nullopt also cancels, but it uses up its slot.
  if (choices.empty()) return std::nullopt;
  std::optional<std::string> choice = std::move(choices.front());
  choices.pop_front();
  return choice;
}
