#pragma once

#include "platform/PlatformServices.h"

class OpenDocuments;
class PaletteAccess;
class QMdiArea;
class RecentDocumentFolder;

// What the application hands every window it makes: the system services, the document
// frame where sheet windows and 3-D views live, the single characteristics palette, the
// folder documents were last opened from or saved to, and the list of open documents. All
// of them outlive every window.
struct WindowContext
{
  PlatformServices services;
  QMdiArea* frame = nullptr;
  PaletteAccess* palette = nullptr;
  // No default: a context made without it does not compile.
  RecentDocumentFolder* recentFolder;
  OpenDocuments* openDocuments;
};
