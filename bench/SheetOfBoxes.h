#pragma once

#include <cstdint>
#include <memory>

#include "shapes/CCelCube.h"
#include "sheet/CTableau.h"

// A new 200 x 50 sheet whose first cells, row by row, hold calculated default boxes: the
// sheets the 3-D view's benchmarks draw.
inline std::shared_ptr<CTableau> SheetOfBoxes(std::int64_t boxes)
{
  auto sheet = std::make_shared<CTableau>();
  sheet->InitTableau(CTableau::kNewSheetRows, CTableau::kNewSheetColumns, CTableau::kNewSheetRowHeight,
                     CTableau::kNewSheetColumnWidth);
  const double values[] = {0, 0, 0, 0, 0, 0, 10, 7, 4};
  for (std::int64_t i = 0; i < boxes; ++i) {
    auto box = std::make_shared<CCelCube>();
    for (int k = 0; k < 9; ++k)
      box->SetValNum(values[k], k);
    box->bCalcul = true;
    sheet->Data.Store(i / CTableau::kNewSheetColumns + 1, i % CTableau::kNewSheetColumns + 1, box);
  }
  return sheet;
}
