#pragma once

#include <QImage>
#include <QRect>

// What a test can tell of a picture of the screen without knowing the program's widgets.
namespace ScreenRegions {

// The smallest rectangle holding every pixel that differs between two pictures of the
// same screen; empty when they are the same.
QRect Changed(const QImage& before, const QImage& after);

// Pixels in the warm colours of lit shapes (red and green above blue: pale yellow faces,
// olive shades) inside area; the desktop's greys and the blues of title bars and
// selections are not counted.
int ShapePixels(const QImage& screen, QRect area);

// Pixels that differ between two pictures inside area.
int DifferentPixels(const QImage& before, const QImage& after, QRect area);

// The share of area (0 to 1) in near-black pixels: a window that never reached the screen
// shows black there. 1 for an empty area.
double DarkShare(const QImage& screen, QRect area);

} // namespace ScreenRegions
