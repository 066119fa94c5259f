#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QScrollBar>

#include "WindowTestContext.h"
#include "sheet/CTableau.h"
#include "sheetwindow/Fenetre1.h"
#include "sheetwindow/SheetControl.h"

// A new window at the default frame: a new 200 x 50 sheet, and scroll ranges computed from
// the grid's size at that frame (the content's extent less the grid's).
TEST(SheetWindowOpening, OpensANewSheetAtTheSavedFrame)
{
  OpenSheetWindowsAt(20, 50, 418, 418);
  WindowTestContext test;
  Fenetre1* window = Fenetre1::Create(test.Context());
  EXPECT_EQ(window->windowTitle(), "Sans Titre");
  EXPECT_EQ(window->size(), QSize(418, 418));
  EXPECT_EQ(window->SubWindow()->pos(), QPoint(20, 50));
  EXPECT_EQ(window->TableauControl()->size(), QSize(363, 340));
  EXPECT_EQ(window->Tableau().NbRangees, 200);
  EXPECT_EQ(window->Tableau().NbColonnes, 50);
  EXPECT_EQ(window->ScrollBarHori()->maximum(), 3637);
  EXPECT_EQ(window->ScrollBarHori()->pageStep(), 363);
  EXPECT_EQ(window->ScrollBarVert()->maximum(), 3660);
  EXPECT_EQ(window->ScrollBarVert()->pageStep(), 340);
  EXPECT_FALSE(window->myFolderItem.has_value());
}
