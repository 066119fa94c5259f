#pragma once

#include <QImage>

// The application picture "IconeApplication 128x128.png", looked up by name in the
// program's resources and kept once found; while none is found every call looks again.
// A null image when there is none.
QImage IconeApplication();
