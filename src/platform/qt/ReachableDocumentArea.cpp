#include "platform/qt/ReachableDocumentArea.h"

#include <QGuiApplication>
#include <QMdiSubWindow>

#include "platform/qt/SubWindowIntoView.h"

ReachableDocumentArea::ReachableDocumentArea(QWidget* parent) : QMdiArea(parent)
{
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  connect(this, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* subWindow) {
    // A window clicked is in sight already: scrolled under the pressed button, the click
    // would land on another place of it.
    if (subWindow != nullptr && QGuiApplication::mouseButtons() == Qt::NoButton)
      ScrollSubWindowIntoView(*subWindow);
  });
}
