#pragma once

#include <QMainWindow>
#include <QMdiArea>
#include <memory>

#include "dialogs/PaletteAccess.h"
#include "dialogs/WindowContext.h"
#include "platform/ScriptedPlatform.h"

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

  WindowContext Context() { return {platform.Services(), area, &palettes}; }

  ScriptedPlatform platform;
  QMainWindow frame;
  QMdiArea* area;
  PaletteAccess palettes;
};
