#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <vector>

#include "TestOutput.h"
#include "WindowTestContext.h"
#include "sheet/CTableau.h"
#include "sheetwindow/CTitreCol.h"
#include "sheetwindow/CTitreRangees.h"
#include "sheetwindow/Fenetre1.h"
#include "sheetwindow/SheetControl.h"

namespace {

// The widget painted at a device pixel ratio of 2 on white.
QImage PaintAtRatio2(QWidget& widget)
{
  QImage image(widget.size() * 2, QImage::Format_RGB32);
  image.setDevicePixelRatio(2);
  image.fill(Qt::white);
  widget.render(&image);
  return image;
}

// The lengths of the black runs along a line of device pixels; any pixel neither black nor
// white (a blurred edge) gives -1.
std::vector<int> BlackRuns(const QImage& image, QPoint from, QPoint step, int count)
{
  std::vector<int> runs;
  int run = 0;
  for (int i = 0; i < count; ++i) {
    const QRgb pixel = image.pixel(from + step * i);
    if (pixel == qRgb(0, 0, 0)) {
      ++run;
    } else if (pixel == qRgb(255, 255, 255)) {
      if (run > 0) runs.push_back(run);
      run = 0;
    } else {
      return {-1};
    }
  }
  if (run > 0) runs.push_back(run);
  return runs;
}

} // namespace

// On a screen of two device pixels a point, the grid's lines and the strips' separators are
// two whole black pixels wide, with no grey at their edges.
TEST(SheetWindowPicture, LinesAreSharpAtTwoPixelsAPoint)
{
  OpenSheetWindowsAt(20, 50, 418, 418);
  WindowTestContext test;
  Fenetre1* window = Fenetre1::Create(test.Context());
  window->Tableau().xCell = 0; // no current cell frame across the lines looked at

  const QImage grid = PaintAtRatio2(*window->TableauControl());
  // Across the middle of row 3 (no text there): the frame's left edge, 4 column lines, the
  // frame's right edge.
  const std::vector<int> across = BlackRuns(grid, QPoint(0, 2 * 50), QPoint(1, 0), grid.width());
  EXPECT_EQ(across, std::vector<int>(6, 2));
  const QImage columns = PaintAtRatio2(*window->TitreCol());
  EXPECT_EQ(BlackRuns(columns, QPoint(0, 4), QPoint(1, 0), columns.width()), std::vector<int>(6, 2));
  const QImage rows = PaintAtRatio2(*window->TitreRangees());
  EXPECT_EQ(BlackRuns(rows, QPoint(4, 0), QPoint(0, 1), rows.height()), std::vector<int>(18, 2));
}

// A window holding a label, numbers, a formula that fails and a box, kept for a person to look at.
TEST(SheetWindowPicture, AWindowWithEveryKindOfCell)
{
  OpenSheetWindowsAt(20, 20, 418, 418);
  WindowTestContext test;
  Fenetre1* window = Fenetre1::Create(test.Context());
  QLineEdit* entry = window->Saisie();
  for (const char* text : {"Longueur", "12,5", "=B1*2", "12abc"}) {
    QTest::keyClicks(entry, text);
    QTest::keyClick(entry, Qt::Key_Tab);
  }
  QTest::mouseClick(window->TableauControl(), Qt::LeftButton, {}, QPoint(10, 30));
  QTest::keyClicks(entry, "Boite");
  QTest::keyClick(entry, Qt::Key_Tab);
  ASSERT_FALSE(window->MenuCommands().Run(Command::CellulesNouveauCube).value());
  const CTableau& sheet = window->Tableau();
  EXPECT_EQ(sheet.Data.At(1, 3)->GetValNum(0), 25);
  EXPECT_TRUE(sheet.Data.At(1, 4)->bError);
  ASSERT_NE(sheet.Data.At(2, 2), nullptr);
  EXPECT_EQ(sheet.Data.At(2, 2)->GetType(), TypeCellule::Cube);
  QTest::mouseClick(window->TableauControl(), Qt::LeftButton, {}, QPoint(250, 50));
  // Scrolled down half a row, so the strips show it too.
  window->ScrollBarVert()->setValue(10);
  SaveTestPicture(test.frame, "sheet-window");
}
