#pragma once

#include "platform/PlatformServices.h"
#include "platform/qt/QtBeeper.h"
#include "platform/qt/QtClipboardText.h"
#include "platform/qt/QtFileChooser.h"
#include "platform/qt/QtPreferencesLocation.h"
#include "platform/qt/QtSaveChangesQuestion.h"

// The system services of the running program, owned by the application for its whole run
// and handed to each window it makes.
class QtPlatform
{
public:
  QtPlatform(const QtSaveChangesQuestion::Texts& saveQuestionTexts, const QString& replaceQuestion)
      : saveQuestion(saveQuestionTexts), files(replaceQuestion)
  {
  }
  QtPlatform(const QtPlatform&) = delete;
  QtPlatform& operator=(const QtPlatform&) = delete;

  PlatformServices Services() { return {saveQuestion, files, clipboard, beeper, preferences}; }

  QtSaveChangesQuestion saveQuestion;
  QtFileChooser files;
  QtClipboardText clipboard;
  QtBeeper beeper;
  QtPreferencesLocation preferences;
};
