/*
 * Checks the QPainter-backed DrawContext by painting into a white RGB32 image through Canvas and
 * reading the pixels back once painting has ended. Each test hands Canvas::Paint a lambda that
 * draws through the DrawContext. It then checks exact pixel colours, pixels left white, or the
 * count of mixed pixels. Together these show that drawing has no antialiasing, honours the pen
 * size, keeps rectangle outlines inside their box, places ovals by their box, closes paths, and
 * sets text on its baseline.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/qt/QPainterDrawContext.h"

namespace {

constexpr QRgb kWhite = 0xffffffff;

// A white image and a context painting on it; the painter ends before pixels are read.
class Canvas
{
public:
  explicit Canvas(int width = 60, int height = 40) : image_(width, height, QImage::Format_RGB32)
  {
    image_.fill(Qt::white);
  }

  template <typename Draw> void Paint(Draw draw)
  {
    // The painter is local, so painting ends when Paint returns, before any Pixel call reads the
    // image.
    QPainter painter(&image_);
    QPainterDrawContext context(painter);
    draw(context);
  }

  // Forcing the alpha byte to 0xff lets results compare equal to qRgb values, which are always
  // opaque.
  QRgb Pixel(int x, int y) const { return image_.pixel(x, y) | 0xff000000; }
  bool IsWhite(int x, int y) const { return Pixel(x, y) == kWhite; }
  const QImage& Image() const { return image_; }

  // Pixels that are neither white nor the drawing colour give away antialiasing.
  int MixedPixels(QRgb color) const
  {
    int mixed = 0;
    for (int y = 0; y < image_.height(); ++y) {
      for (int x = 0; x < image_.width(); ++x) {
        // A pure black line leaves this count at 0; any smoothed edge adds grey pixels.
        if (Pixel(x, y) != kWhite && Pixel(x, y) != color) ++mixed;
      }
    }
    return mixed;
  }

private:
  QImage image_;
};

} // namespace

TEST(QPainterDrawContext, LinesAreCrispAndTakeThePenSize)
{
  Canvas canvas;
  canvas.Paint([](DrawContext& dc) {
    dc.DrawLine(2, 5, 50, 5);
    dc.DrawLine(3, 12, 40, 37); // diagonal: would be smoothed with antialiasing on
    dc.SetPenSize(3);
    dc.DrawLine(2, 20, 20, 20);
  });
  const QRgb black = qRgb(0, 0, 0);
  EXPECT_EQ(canvas.Pixel(2, 5), black);
  EXPECT_EQ(canvas.Pixel(50, 5), black);
  // A one-pixel line at y 5 leaves rows 4 and 6 white.
  EXPECT_TRUE(canvas.IsWhite(26, 4));
  EXPECT_TRUE(canvas.IsWhite(26, 6));
  EXPECT_EQ(canvas.MixedPixels(black), 0);
  // Pen size 3 on a line at y 20 covers rows 19 to 21 only.
  for (int y : {19, 20, 21})
    EXPECT_EQ(canvas.Pixel(10, y), black) << y;
  EXPECT_TRUE(canvas.IsWhite(10, 18));
  EXPECT_TRUE(canvas.IsWhite(10, 22));
}

TEST(QPainterDrawContext, DrawsInTheCurrentColour)
{
  Canvas canvas;
  DrawColor read;
  canvas.Paint([&read](DrawContext& dc) {
    dc.SetForeColor({200, 30, 7});
    read = dc.ForeColor();
    dc.DrawLine(0, 0, 10, 0);
  });
  EXPECT_EQ(read, (DrawColor{200, 30, 7}));
  EXPECT_EQ(canvas.Pixel(5, 0), qRgb(200, 30, 7));
}

TEST(QPainterDrawContext, RectangleOutlineStaysInsideItsBox)
{
  Canvas canvas;
  canvas.Paint([](DrawContext& dc) {
    dc.DrawRect(10, 10, 6, 5);
    dc.SetPenSize(2);
    dc.DrawRect(30, 10, 10, 10);
  });
  const QRgb black = qRgb(0, 0, 0);
  EXPECT_EQ(canvas.Pixel(10, 10), black);
  EXPECT_EQ(canvas.Pixel(15, 14), black); // last column and row of the box
  // A 6x5 box at (10, 10) covers x 10 to 15 and y 10 to 14, so (16, 14) and (15, 15) lie outside
  // it.
  EXPECT_TRUE(canvas.IsWhite(16, 14));
  EXPECT_TRUE(canvas.IsWhite(15, 15));
  EXPECT_TRUE(canvas.IsWhite(12, 12)); // not filled
  // With pen 2, the box at (30, 10) sized 10x10 has a two-pixel border inside 30..39, so (31, 11)
  // is ink and (32, 12) is interior.
  EXPECT_EQ(canvas.Pixel(31, 11), black);
  EXPECT_EQ(canvas.Pixel(39, 19), black);
  EXPECT_TRUE(canvas.IsWhite(32, 12));
  EXPECT_TRUE(canvas.IsWhite(40, 15));
}

TEST(QPainterDrawContext, OvalsByTheirBoundingBox)
{
  Canvas canvas;
  canvas.Paint([](DrawContext& dc) {
    dc.DrawOval(0, 0, 20, 20);
    dc.FillOval(30, 0, 20, 20);
  });
  EXPECT_TRUE(canvas.IsWhite(10, 10)); // an outline only
  EXPECT_FALSE(canvas.IsWhite(0, 10));
  EXPECT_FALSE(canvas.IsWhite(10, 0));
  EXPECT_TRUE(canvas.IsWhite(0, 0)); // the corner of the box is outside the oval
  EXPECT_FALSE(canvas.IsWhite(40, 10));
  // The filled oval's box spans x 30 to 49, so (30, 0) is a corner outside the oval and (50, 10)
  // is past its right edge.
  EXPECT_TRUE(canvas.IsWhite(30, 0));
  EXPECT_TRUE(canvas.IsWhite(50, 10));
}

TEST(QPainterDrawContext, PathsAreClosedAndFilledWithoutOutlineOrStroked)
{
  Canvas canvas;
  DrawPath triangle;
  triangle.MoveTo(5, 5);
  triangle.LineTo(25, 5);
  triangle.LineTo(5, 25); // the closing side back to (5, 5) is implied
  canvas.Paint([&triangle](DrawContext& dc) {
    dc.SetForeColor({0, 0, 255});
    dc.FillPath(triangle);
    dc.SetForeColor({255, 0, 0});
    dc.StrokePath(triangle);
  });
  const QRgb red = qRgb(255, 0, 0);
  // (9, 9) lies inside the triangle; (24, 24) lies beyond its long side, where x + y exceeds 30.
  EXPECT_EQ(canvas.Pixel(9, 9), qRgb(0, 0, 255));
  EXPECT_TRUE(canvas.IsWhite(24, 24));
  EXPECT_EQ(canvas.Pixel(5, 15), red); // the implied closing side is stroked
  EXPECT_EQ(canvas.Pixel(15, 5), red);

  Canvas filledOnly;
  filledOnly.Paint([&triangle](DrawContext& dc) {
    dc.SetForeColor({0, 0, 255});
    dc.SetPenSize(3);
    dc.FillPath(triangle);
  });
  // (3, 15) is two pixels left of the side at x 5, where a 3-pixel outline would reach.
  EXPECT_TRUE(filledOnly.IsWhite(3, 15)); // no outline spreads out of the figure
  EXPECT_EQ(filledOnly.MixedPixels(qRgb(0, 0, 255)), 0);
}

TEST(QPainterDrawContext, TextFromItsBaselineWithMeasurableSize)
{
  Canvas canvas(200, 60);
  double width = 0;
  double height = 0;
  canvas.Paint([&](DrawContext& dc) {
    // The accented text checks that measuring works on non-ASCII UTF-8.
    width = dc.TextWidth("Hauteur des rang\u00e9es");
    height = dc.TextHeight();
    dc.DrawText("HHHH", 10, 40);
  });
  EXPECT_GT(width, 0);
  EXPECT_GT(height, 0);
  // Capitals stand on the baseline: ink just above it, none just below.
  bool inkAbove = false;
  bool inkBelow = false;
  // The baseline is y 40: row 38 must hold ink and row 41 none, across columns 10 to 59.
  for (int x = 10; x < 60; ++x) {
    inkAbove = inkAbove || !canvas.IsWhite(x, 38);
    inkBelow = inkBelow || !canvas.IsWhite(x, 41);
  }
  EXPECT_TRUE(inkAbove);
  EXPECT_FALSE(inkBelow);
}

TEST(QPainterDrawContext, CautionIconIs32PixelsFromItsCorner)
{
  Canvas canvas(100, 100);
  canvas.Paint([](DrawContext& dc) { dc.DrawCautionIcon(20, 30); });
  // Start beyond the image on every side so that the first ink pixel sets the bounds.
  int left = 100, top = 100, right = -1, bottom = -1;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      if (canvas.IsWhite(x, y)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  ASSERT_GE(right, 0) << "nothing drawn";
  EXPECT_GE(left, 20);
  EXPECT_GE(top, 30);
  EXPECT_LT(right, 20 + 32);
  EXPECT_LT(bottom, 30 + 32);
  // A spread above 16 pixels rules out a mere dot.
  EXPECT_GT(right - left, 16);
}
