#pragma once

#include <QImage>
#include <QRect>

// What a test can tell of a picture of the screen without knowing the program's widgets.
namespace ScreenRegions {

// The smallest rectangle holding every pixel that differs between two pictures of the
// same screen; empty when they are the same.
QRect Changed(const QImage& before, const QImage& after);

// The largest white rectangle inside area around its centre: a 3-D view's canvas, whose
// background is white, within the window that showed it.
QRect WhiteCanvasAround(const QImage& screen, QRect area);

// Pixels of colour (not grey, black or white) inside area: what the lit faces of shapes
// give on a 3-D view's white canvas.
int ColouredPixels(const QImage& screen, QRect area);

// Pixels that differ between two pictures inside area.
int DifferentPixels(const QImage& before, const QImage& after, QRect area);

} // namespace ScreenRegions
