/*
 * Checks the palette's Graphics command against the sheet it last received. With no sheet, the
 * command counts as handled and opens nothing. After a cell selection on one sheet and a
 * sheet-only selection on another, each run adds one 3-D view on the second sheet. The palette and
 * 3-D view frame preferences are reset before the window test context is built, so placement
 * starts from the defaults.
 */
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QTest>

#include "WindowTestContext.h"
#include "dialogs/caracteristics.h"
#include "prefs/WindowFramePrefs.h"
#include "shapes/CCelCube.h"
#include "sheet/CTableau.h"
#include "view3d/qt/WindGraph3D.h"

namespace {

// Parameter 6 is set as a stored value with no calculation; a length of 40 is what makes the
// second sheet's Xmaxi read 20 below.
std::shared_ptr<CTableau> SheetWithBox(double length)
{
  auto sheet = std::make_shared<CTableau>();
  sheet->InitTableau(CTableau::kNewSheetRows, CTableau::kNewSheetColumns, CTableau::kNewSheetRowHeight,
                     CTableau::kNewSheetColumnWidth);
  auto box = std::make_shared<CCelCube>();
  box->ValNum[6] = length;
  sheet->Data.Store(1, 1, box);
  return sheet;
}

} // namespace

// Graphics opens one more 3-D view per command, on the sheet of the last selection, which
// need not be the front window's; it collects the sheet's bounds and does not calculate.
TEST(PaletteGraphics, OpensAViewOfTheLastSelectedSheet)
{
  PrefCaractLeft = WindowFrameDefaults::CaractLeft;
  PrefCaractTop = WindowFrameDefaults::CaractTop;
  PrefCaractHeight = WindowFrameDefaults::CaractHeight;
  PrefCaractWidth = WindowFrameDefaults::CaractWidth;
  PrefGraph3DLeft = WindowFrameDefaults::Graph3DLeft;
  PrefGraph3DTop = WindowFrameDefaults::Graph3DTop;
  PrefGraph3DHeight = WindowFrameDefaults::Graph3DHeight;
  PrefGraph3DWidth = WindowFrameDefaults::Graph3DWidth;
  WindowTestContext test;
  caracteristics* palette = test.palettes.OpenPalette();
  ASSERT_NE(palette, nullptr);

  EXPECT_EQ(palette->MenuCommands().Run(Command::OptionsGraphique), true);
  EXPECT_TRUE(test.area->findChildren<WindGraph3D*>().isEmpty());

  auto first = SheetWithBox(10);
  auto second = SheetWithBox(40);
  palette->GetCell(first->Data.At(1, 1), first);
  // A sheet with no cell is enough to make this sheet the command's target.
  palette->GetCell(nullptr, second);
  EXPECT_EQ(palette->MenuCommands().Run(Command::OptionsGraphique), true);
  EXPECT_EQ(palette->MenuCommands().Run(Command::OptionsGraphique), true);

  const QList<WindGraph3D*> views = test.area->findChildren<WindGraph3D*>();
  ASSERT_EQ(views.size(), 2);
  for (WindGraph3D* view : views) {
    EXPECT_EQ(view->Core().oTableau, second);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view));
  }
  // Bounds are collected on the target sheet only: the first keeps Xmaxi 0, and bCalcul stays
  // false because neither sheet was ever calculated.
  EXPECT_EQ(second->Xmaxi, 20);
  EXPECT_EQ(first->Xmaxi, 0);
  EXPECT_FALSE(second->bCalcul);
  for (WindGraph3D* view : views)
    view->close();
}
