#pragma once

#include <QObject>

class QWidget;

// A top-level window is placed before the window manager has framed it, with a guess at its
// frame; once it first paints, it is framed, and its frame is fitted again with the real
// margins, so that a border or handle the guess missed cannot stick out of the screen.
// Owned by the window; goes once it has done its work.
class RefitOnceFramed : public QObject
{
public:
  // Watches window unless something already does.
  static void Watch(QWidget& window);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  explicit RefitOnceFramed(QWidget& window);

  QWidget& window_;
};
