#pragma once

#include <QMainWindow>
#include <QMdiArea>
#include <cstdint>
#include <memory>

#include "dialogs/PaletteAccess.h"
#include "dialogs/WindowContext.h"
#include "doubles/ScriptedPlatform.h"
#include "platform/OpenDocuments.h"
#include "platform/RecentDocumentFolder.h"
#include "prefs/WindowFramePrefs.h"

// What the application gives its windows, for window tests: scripted system services, a
// document frame of its own and the single palette. Windows made on it close with it.
class WindowTestContext
{
public:
  WindowTestContext() : area(new QMdiArea(&frame)), palettes(&frame, area)
  {
    frame.setCentralWidget(area);
    frame.resize(1200, 900);
    frame.show();
  }

  WindowContext Context() { return {platform.Services(), area, &palettes, &recentFolder, &openDocuments}; }

  ScriptedPlatform platform;
  QMainWindow frame;
  QMdiArea* area;
  PaletteAccess palettes;
  RecentDocumentFolder recentFolder;
  OpenDocuments openDocuments;
};

// The program-wide frame the next sheet window opens at: content origin and size, in pixels.
inline void OpenSheetWindowsAt(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height)
{
  PrefFenetreLeft = left;
  PrefFenetreTop = top;
  PrefFenetreWidth = width;
  PrefFenetreHeight = height;
}
