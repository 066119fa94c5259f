#include "platform/qt/RefitOnceFramed.h"

#include <QEvent>
#include <QWidget>

#include "platform/qt/WindowFrame.h"

namespace {

constexpr const char* kName = "RefitOnceFramed";

} // namespace

void RefitOnceFramed::Watch(QWidget& window)
{
  if (window.findChild<RefitOnceFramed*>(kName, Qt::FindDirectChildrenOnly) == nullptr)
    new RefitOnceFramed(window);
}

RefitOnceFramed::RefitOnceFramed(QWidget& window) : QObject(&window), window_(window)
{
  setObjectName(kName);
  window.installEventFilter(this);
}

bool RefitOnceFramed::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == &window_ && event->type() == QEvent::Paint) {
    window_.removeEventFilter(this);
    // Not while it paints: once the paint is over.
    QMetaObject::invokeMethod(
        this,
        [this] {
          WindowFrame::Of(window_).ApplyTo(window_);
          deleteLater();
        },
        Qt::QueuedConnection);
  }
  return QObject::eventFilter(watched, event);
}
