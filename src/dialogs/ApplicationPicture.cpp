#include "dialogs/ApplicationPicture.h"

QImage IconeApplication()
{
  // An image, not a pixmap: it needs no display and may outlive the application object.
  static QImage kept;
  if (kept.isNull()) kept.load(":/IconeApplication 128x128.png");
  return kept;
}
