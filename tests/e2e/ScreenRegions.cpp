#include "ScreenRegions.h"

#include <algorithm>
#include <cstdlib>

namespace ScreenRegions {

namespace {

bool White(QRgb pixel)
{
  return qRed(pixel) > 250 && qGreen(pixel) > 250 && qBlue(pixel) > 250;
}

bool Coloured(QRgb pixel)
{
  const int high = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
  const int low = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
  return high - low > 16;
}

} // namespace

QRect Changed(const QImage& before, const QImage& after)
{
  const QImage a = before.convertToFormat(QImage::Format_RGB32);
  const QImage b = after.convertToFormat(QImage::Format_RGB32);
  const int width = std::min(a.width(), b.width());
  const int height = std::min(a.height(), b.height());
  QRect changed;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) changed |= QRect(x, y, 1, 1);
    }
  }
  return changed;
}

QRect WhiteCanvasAround(const QImage& screen, QRect area)
{
  const QImage image = screen.convertToFormat(QImage::Format_RGB32);
  area &= image.rect();
  if (area.isEmpty()) return {};
  // From the centre row, walk out to the white run's ends; then up and down its middle.
  const int row = area.center().y();
  int left = area.left();
  int right = area.right();
  int best = 0;
  for (int x = area.left(); x <= area.right();) {
    if (!White(image.pixel(x, row))) {
      ++x;
      continue;
    }
    int end = x;
    while (end + 1 <= area.right() && White(image.pixel(end + 1, row))) ++end;
    if (end - x > best) {
      best = end - x;
      left = x;
      right = end;
    }
    x = end + 1;
  }
  const int column = left + 2;
  int top = row;
  int bottom = row;
  while (top - 1 >= area.top() && White(image.pixel(column, top - 1))) --top;
  while (bottom + 1 <= area.bottom() && White(image.pixel(column, bottom + 1))) ++bottom;
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

int ColouredPixels(const QImage& screen, QRect area)
{
  const QImage image = screen.convertToFormat(QImage::Format_RGB32);
  area &= image.rect();
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) count += Coloured(image.pixel(x, y)) ? 1 : 0;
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
    for (int x = area.left(); x <= area.right(); ++x) count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
  }
  return count;
}

} // namespace ScreenRegions
