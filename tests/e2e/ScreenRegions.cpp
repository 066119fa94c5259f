/*
 * Measures pictures of the screen pixel by pixel. Each function first converts its inputs to
 * 32-bit RGB so that pixel() compares colours the same way whatever the source format. Each then
 * walks the area row by row, clipped to the picture.
 */
#include "ScreenRegions.h"

#include <algorithm>
#include <cstdlib>

namespace ScreenRegions {

namespace {

bool ShapeColoured(QRgb pixel)
{
  // Pale yellow (240,230,150) gives 90 and 80 and is counted. A grey such as (200,200,200) gives
  // 0, and a title-bar blue gives negative values, so neither is counted.
  return qRed(pixel) - qBlue(pixel) > 16 && qGreen(pixel) - qBlue(pixel) > 16;
}

} // namespace

QRect Changed(const QImage& before, const QImage& after)
{
  const QImage a = before.convertToFormat(QImage::Format_RGB32);
  const QImage b = after.convertToFormat(QImage::Format_RGB32);
  // Only the overlap is compared when the two pictures differ in size.
  const int width = std::min(a.width(), b.width());
  const int height = std::min(a.height(), b.height());
  QRect changed;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Starting from a null QRect, the first union gives that one pixel. Each later union grows
      // the bounding box.
      if (a.pixel(x, y) != b.pixel(x, y)) changed |= QRect(x, y, 1, 1);
    }
  }
  return changed;
}

int ShapePixels(const QImage& screen, QRect area)
{
  const QImage image = screen.convertToFormat(QImage::Format_RGB32);
  // QRect's right and bottom are inclusive, which is why the loops use <=.
  area &= image.rect();
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x)
      count += ShapeColoured(image.pixel(x, y)) ? 1 : 0;
  }
  return count;
}

int DifferentPixels(const QImage& before, const QImage& after, QRect area)
{
  const QImage a = before.convertToFormat(QImage::Format_RGB32);
  const QImage b = after.convertToFormat(QImage::Format_RGB32);
  area &= a.rect() & b.rect();
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x)
      count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
  }
  return count;
}

double DarkShare(const QImage& screen, QRect area)
{
  // Darker than any of the desktop's greys, text excepted, in all three channels.
  constexpr int kNearBlack = 24;
  const QImage image = screen.convertToFormat(QImage::Format_RGB32);
  area &= image.rect();
  // An area entirely off the picture counts as all dark, so a missing window fails the check.
  if (area.isEmpty()) return 1;
  int dark = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      dark += qRed(pixel) < kNearBlack && qGreen(pixel) < kNearBlack && qBlue(pixel) < kNearBlack ? 1 : 0;
    }
  }
  // A 100x50 area with 1000 near-black pixels gives 1000 / 5000 = 0.2.
  return static_cast<double>(dark) / (static_cast<double>(area.width()) * area.height());
}

} // namespace ScreenRegions
