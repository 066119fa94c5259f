#pragma once

#include "platform/PlatformServices.h"

class PaletteAccess;
class QMdiArea;

// What the application hands every window it makes: the system services, the document
// frame where sheet windows and 3-D views live, and the single characteristics palette.
// All of them outlive every window.
struct WindowContext
{
  PlatformServices services;
  QMdiArea* frame = nullptr;
  PaletteAccess* palette = nullptr;
};
