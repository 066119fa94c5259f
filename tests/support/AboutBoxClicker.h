#pragma once

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

#include "dialogs/DialAbout.h"

// Presses every About box away as soon as it shows, as the user does: the program's start
// waits for that press before the first document opens. Live while the program is driven.
// Given a key, it types that key instead, to the window that has the keyboard once the box
// has taken it.
class AboutBoxClicker : public QObject
{
public:
  AboutBoxClicker() { qApp->installEventFilter(this); }
  ~AboutBoxClicker() override { qApp->removeEventFilter(this); }

  // Runs while each box is up, just before the press.
  std::function<void()> whileShown;
  Qt::Key key = Qt::Key_unknown;
  int pressed = 0;
  // Boxes that had the keyboard when the key was typed, and that the key closed (the others
  // are pressed away after it, so that a start waiting for them goes on).
  int hadTheKeyboard = 0;
  int closedByKey = 0;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (event->type() == QEvent::Show) {
      if (auto* box = qobject_cast<DialAbout*>(watched)) {
        QTimer::singleShot(0, this, [this, box = QPointer<DialAbout>(box)] {
          if (box.isNull()) return;
          if (whileShown) whileShown();
          ++pressed;
          if (key == Qt::Key_unknown) {
            QTest::mousePress(box->windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
            return;
          }
          if (QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == box->windowHandle(); }) &&
              QApplication::focusWidget() == box)
            ++hadTheKeyboard;
          if (QWindow* keyboard = QGuiApplication::focusWindow()) QTest::keyClick(keyboard, key);
          if (box.isNull() || !box->isVisible()) {
            ++closedByKey;
            return;
          }
          QTest::mousePress(box->windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
        });
      }
    }
    return QObject::eventFilter(watched, event);
  }
};
