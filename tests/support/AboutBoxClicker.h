#pragma once

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

#include "dialogs/DialAbout.h"

// Presses every About box away as soon as it shows, as the user does: the program's start
// waits for that press before the first document opens. Live while the program is driven.
class AboutBoxClicker : public QObject
{
public:
  AboutBoxClicker() { qApp->installEventFilter(this); }
  ~AboutBoxClicker() override { qApp->removeEventFilter(this); }

  // Runs while each box is up, just before the press.
  std::function<void()> whileShown;
  int pressed = 0;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (event->type() == QEvent::Show) {
      if (auto* box = qobject_cast<DialAbout*>(watched)) {
        QTimer::singleShot(0, this, [this, box = QPointer<DialAbout>(box)] {
          if (box.isNull()) return;
          if (whileShown) whileShown();
          ++pressed;
          QTest::mousePress(box->windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
        });
      }
    }
    return QObject::eventFilter(watched, event);
  }
};
