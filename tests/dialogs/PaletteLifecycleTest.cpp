#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTableWidget>

#include "PaletteTestSupport.h"
#include "doubles/RecordingMenuItemStates.h"
#include "shapes/CCelCube.h"
#include "shapes/CCelPt.h"

namespace {

class PaletteLifecycle : public PaletteTest
{
protected:
  // What a sheet window does as it closes.
  void CloseASheetWindow()
  {
    if (caracteristics* current = test.palettes.OpenPalette()) current->GetCell(nullptr, nullptr);
  }

  static RecordingMenuItemStates EnabledItems(caracteristics& palette)
  {
    RecordingMenuItemStates items;
    palette.Event_EnableMenuItems(items);
    return items;
  }
};

} // namespace

// The palette opens where the last one closed, stores its frame when asked to close, and
// comes back at exactly that frame: no drift over several rounds.
TEST_F(PaletteLifecycle, OpensWhereTheLastOneClosed)
{
  // Its outer frame's place and its content's size.
  const auto frame = [this] { return QRect(palette->pos(), palette->size()); };
  EXPECT_EQ(frame(), QRect(440, 50, 300, 418));
  const QRect moved(123, 87, 251, 333);
  palette->move(moved.topLeft());
  palette->resize(moved.size());
  for (int round = 0; round < 3; ++round) {
    EXPECT_FALSE(palette->Event_CancelClose(false));
    EXPECT_EQ(PrefCaractLeft, 123);
    EXPECT_EQ(PrefCaractTop, 87);
    EXPECT_EQ(PrefCaractWidth, 251);
    EXPECT_EQ(PrefCaractHeight, 333);
    ASSERT_TRUE(palette->close());
    palette = test.palettes.OpenPalette();
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(frame(), moved);
  }
}

// Closed by the user, the palette is gone with its cell and sheet; the next request, a
// selection or a closing sheet window, brings back a new, empty one. While the program
// quits nothing brings it back.
TEST_F(PaletteLifecycle, ComesBackEmptyAfterTheUserClosedIt)
{
  auto box = std::make_shared<CCelCube>();
  auto sheet = SheetWith(box);
  QPointer<caracteristics> first = palette;
  first->GetCell(box, sheet);
  ASSERT_TRUE(first->close());
  EXPECT_EQ(test.palettes.Existing(), nullptr);
  EXPECT_EQ(first->myCell, nullptr);
  EXPECT_EQ(first->pTableau, nullptr);

  CloseASheetWindow();
  caracteristics* second = test.palettes.Existing();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first.data());
  EXPECT_TRUE(second->isVisible());
  EXPECT_EQ(second->ListeCaract()->rowCount(), 0);
  EXPECT_EQ(second->pTableau, nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());

  ASSERT_TRUE(second->close());
  test.palettes.BeginQuitting();
  EXPECT_EQ(test.palettes.OpenPalette(), nullptr);
  CloseASheetWindow();
  EXPECT_EQ(test.palettes.Existing(), nullptr);
}

// A closing sheet window empties the palette, whichever document it showed, and the
// palette then enables neither of its commands; a selection of any cell enables both.
TEST_F(PaletteLifecycle, AClosingSheetWindowEmptiesItAndItsCommands)
{
  EXPECT_TRUE(EnabledItems(*palette).states.empty());
  auto point = std::make_shared<CCelPt>();
  auto sheet = SheetWith(point);
  palette->GetCell(nullptr, sheet);
  RecordingMenuItemStates items = EnabledItems(*palette);
  EXPECT_TRUE(items.Enabled(Command::OptionsCalcul));
  EXPECT_TRUE(items.Enabled(Command::OptionsGraphique));

  palette->GetCell(point, sheet);
  CloseASheetWindow();
  EXPECT_EQ(test.palettes.Existing(), palette);
  EXPECT_EQ(palette->ListeCaract()->rowCount(), 0);
  EXPECT_EQ(palette->myCell, nullptr);
  EXPECT_EQ(palette->pTableau, nullptr);
  EXPECT_TRUE(EnabledItems(*palette).states.empty());
}

// Calculate works on the sheet of the last selection, whichever window is in front, and
// with no sheet it does nothing; both commands count as handled.
TEST_F(PaletteLifecycle, CalculateActsOnTheLastSelectedSheet)
{
  EXPECT_EQ(palette->MenuCommands().Run(Command::OptionsCalcul), true);
  EXPECT_EQ(palette->MenuCommands().Run(Command::OptionsGraphique), true);

  auto first = std::make_shared<CCelPt>();
  auto firstSheet = SheetWith(first);
  auto second = std::make_shared<CCelPt>();
  auto secondSheet = SheetWith(second);
  for (auto* point : {first.get(), second.get()})
    point->Text[0] = "=2+3";
  firstSheet->bCalcul = false;
  secondSheet->bCalcul = false;

  palette->GetCell(first, firstSheet);
  palette->GetCell(nullptr, secondSheet);
  EXPECT_EQ(palette->MenuCommands().Run(Command::OptionsCalcul), true);
  EXPECT_TRUE(secondSheet->bCalcul);
  EXPECT_EQ(second->ValNum[0], 5);
  EXPECT_FALSE(firstSheet->bCalcul);
  EXPECT_EQ(first->ValNum[0], 0);
  EXPECT_EQ(palette->ListeCaract()->rowCount(), 0);
}
