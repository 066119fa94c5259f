#pragma once

#include <optional>
#include <string>

#include "doubles/CountingBeeper.h"
#include "doubles/FixedPreferencesLocation.h"
#include "doubles/MemoryClipboard.h"
#include "doubles/ScriptedFileChooser.h"
#include "doubles/ScriptedSaveChangesQuestion.h"
#include "platform/PlatformServices.h"

// Every system service scripted, for tests: answers, chosen paths, a clipboard of its own,
// counted beeps and a preferences folder of the test's choosing (none by default).
class ScriptedPlatform
{
public:
  explicit ScriptedPlatform(std::optional<std::string> preferencesFolder = std::nullopt)
      : preferences(std::move(preferencesFolder))
  {
  }
  ScriptedPlatform(const ScriptedPlatform&) = delete;
  ScriptedPlatform& operator=(const ScriptedPlatform&) = delete;

  PlatformServices Services() { return {saveQuestion, files, clipboard, beeper, preferences}; }

  ScriptedSaveChangesQuestion saveQuestion;
  ScriptedFileChooser files;
  MemoryClipboard clipboard;
  CountingBeeper beeper;
  FixedPreferencesLocation preferences;
};
