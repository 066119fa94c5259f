#pragma once

#include <QPointer>

class CTableau;
class QObject;

// The sheet window the document options dialog writes to, as the window hands itself over:
// the dialog knows no window class, only what it is given here.
struct OptionDocTarget
{
  // The window, for the dialog to watch: once it has gone, OK writes nothing.
  QPointer<QObject> window;
  // Its sheet, read and written only while the window is there; the window follows what
  // the sheet tells of its changes.
  CTableau* sheet = nullptr;
};
