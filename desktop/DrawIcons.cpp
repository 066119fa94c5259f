// Draws the program's icon at every size the desktop asks for, and the About box picture:
// a sheet of cells with a box standing in front of it. Run at build time.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

// The drawing is made on a 256-unit square, scaled to the size asked for.
constexpr double kDesignSide = 256.0;

void DrawSheet(QPainter& painter)
{
  const QRectF sheet(18, 14, 172, 204);
  QPainterPath outline;
  outline.addRoundedRect(sheet, 12, 12);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawPath(outline);

  // The column header strip and the grid lines, clipped to the sheet's rounded corners.
  painter.save();
  painter.setClipPath(outline);
  painter.setBrush(QColor(214, 225, 238));
  painter.drawRect(QRectF(sheet.left(), sheet.top(), sheet.width(), 34));
  painter.setPen(QPen(QColor(150, 170, 195), 4));
  for (double x = 72; x < sheet.right(); x += 54)
    painter.drawLine(QPointF(x, sheet.top()), QPointF(x, sheet.bottom()));
  for (double y = 48; y < sheet.bottom(); y += 34)
    painter.drawLine(QPointF(sheet.left(), y), QPointF(sheet.right(), y));
  painter.restore();

  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(70, 86, 106), 7));
  painter.drawPath(outline);
}

void DrawBox(QPainter& painter)
{
  // An isometric box: the top, left and right faces, lit from the upper left.
  const QPointF top(164, 92), upperLeft(96, 126), upperRight(232, 126), centre(164, 160);
  const QPointF lowerLeft(96, 206), lowerRight(232, 206), bottom(164, 240);
  const QPen edge(QColor(12, 38, 84), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  painter.setPen(edge);
  const struct
  {
    QPointF corners[4];
    QColor colour;
  } faces[] = {
      {{top, upperRight, centre, upperLeft}, QColor(136, 186, 255)},
      {{upperLeft, centre, bottom, lowerLeft}, QColor(46, 112, 214)},
      {{centre, upperRight, lowerRight, bottom}, QColor(26, 74, 158)},
  };
  for (const auto& face : faces) {
    painter.setBrush(face.colour);
    painter.drawPolygon(face.corners, 4);
  }
}

QImage Icon(int side)
{
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(side / kDesignSide, side / kDesignSide);
  DrawSheet(painter);
  DrawBox(painter);
  painter.end();
  return image;
}

} // namespace

int main(int argc, char** argv)
{
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s output-folder\n", argv[0]);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(folder);
  for (int side : {16, 32, 48, 128, 256}) {
    if (!Icon(side).save(QString("%1/cubenor-%2.png").arg(folder).arg(side))) return 1;
  }
  return Icon(128).save(folder + "/IconeApplication 128x128.png") ? 0 : 1;
}
