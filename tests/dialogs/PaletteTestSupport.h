#pragma once

#include <QTableWidget>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "WindowTestContext.h"

#include "dialogs/caracteristics.h"
#include "prefs/WindowFramePrefs.h"
#include "sheet/CTableau.h"

// A new sheet (the grid a sheet window opens with), calculated, not modified, with the cell
// in column 1, row 1.
inline std::shared_ptr<CTableau> SheetWith(std::shared_ptr<CCellule> cell)
{
  auto sheet = std::make_shared<CTableau>();
  sheet->InitTableau(CTableau::kNewSheetRows, CTableau::kNewSheetColumns, CTableau::kNewSheetRowHeight,
                     CTableau::kNewSheetColumnWidth);
  if (cell) sheet->Data.Store(1, 1, std::move(cell));
  sheet->Calcul();
  sheet->Modif = false;
  return sheet;
}

// The palette's frame as the preferences file gives it by default.
inline void SetDefaultPaletteFrame()
{
  PrefCaractLeft = WindowFrameDefaults::CaractLeft;
  PrefCaractTop = WindowFrameDefaults::CaractTop;
  PrefCaractHeight = WindowFrameDefaults::CaractHeight;
  PrefCaractWidth = WindowFrameDefaults::CaractWidth;
}

inline std::string ListText(const caracteristics& palette, int row, int column)
{
  const QTableWidgetItem* item = palette.ListeCaract()->item(row, column);
  return item != nullptr ? item->text().toStdString() : "<no item>";
}

// A window test context whose palette is open at the default frame.
class PaletteTest : public testing::Test
{
protected:
  void SetUp() override
  {
    SetDefaultPaletteFrame();
    palette = test.palettes.OpenPalette();
    ASSERT_NE(palette, nullptr);
  }

  WindowTestContext test;
  caracteristics* palette = nullptr;
};
