#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

// Acts on the X server from outside, as a person would, through xdotool: keys, typing,
// clicks, drags, wheel turns; and finds windows by their title.
class XDriver
{
public:
  explicit XDriver(QString display) : display_(std::move(display)) {}

  // Keys in xdotool's names: "Return", "ctrl+k", "shift+Tab".
  void Key(const QString& keys) const;
  void Type(const QString& text) const;
  // Puts text on the clipboard as another program would (xclip) and pastes it with Ctrl+V:
  // a character the keyboard map lacks ("é") cannot be typed reliably, since xdotool lends
  // it a key only for a moment and a busy program may read the key after it is given back.
  void Paste(const QString& text) const;
  void Click(QPoint at, int button = 1) const;
  void DoubleClick(QPoint at) const;
  void Drag(QPoint from, QPoint to, int steps = 10) const;
  // Wheel notches at a point: positive downwards.
  void Wheel(QPoint at, int notches) const;
  void MoveTo(QPoint at) const;

  // The visible window whose title matches the regular expression, waiting for it up to
  // timeoutMs; its frame on the screen (the client area, decorations excepted).
  std::optional<QRect> WaitForWindow(const QString& titlePattern, int timeoutMs = 10000) const;
  bool WindowGone(const QString& titlePattern, int timeoutMs = 10000) const;
  std::optional<QRect> FindWindow(const QString& titlePattern) const;
  // Every visible window whose title matches, and a window's title and frame.
  QStringList WindowIds(const QString& titlePattern) const;
  QString WindowTitle(const QString& id) const;
  QRect WindowFrame(const QString& id) const;
  // Runs a chain of xdotool commands in one go ("key a mousemove 10 20 click 1 ...").
  void Chain(const QStringList& commands) const;
  // Raises a window and gives it the keyboard focus, which goes back to the widget that
  // had it last (the entry field of a sheet window, for the frame).
  void Activate(const QString& id) const;
  // Chooses a menu item with the keyboard, as a person without a mouse does: Alt opens the
  // menu bar, the menu is the menuIndex-th from the left (0 first), the item the
  // itemIndex-th of that menu, separators not counted.
  void ChooseMenuItem(int menuIndex, int itemIndex) const;
  // The title of the window that has the keyboard focus.
  QString ActiveWindowTitle() const;

  // The whole screen as it shows now.
  QImage Screen() const;
  // The whole screen as xwd reads it, following each window's colormap as screen readers
  // and recorders do; a null image when xwd is missing or fails.
  QImage ScreenAsReadersSeeIt() const;

private:
  QString Run(const QStringList& arguments) const;

  QString display_;
};
