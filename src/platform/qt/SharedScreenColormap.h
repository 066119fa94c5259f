#pragma once

#include <QObject>

// Gives every window of the program that uses the screen's own visual the screen's own
// colormap, on the X11 platform. The toolkit makes a colormap of its own for each visual,
// even the screen's, and gives it to its windows; the window manager installs the focused
// window's colormap, and screen readers that follow colormaps (xwd -root, colour pickers,
// recorders) then draw such windows black. A window of another visual (an OpenGL one)
// keeps the colormap it was given, the only one its visual accepts.
class SharedScreenColormap final : public QObject
{
public:
  // Watches the application's windows for as long as it lives; does nothing off X11.
  SharedScreenColormap();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
