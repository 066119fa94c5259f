#pragma once

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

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

// A full 200 x 50 sheet of boxes whose nine parameters are formulas (about 1.5 MB saved):
// the documents the save and read benchmarks write.
inline std::shared_ptr<CTableau> FullSheetOfBoxes()
{
  auto sheet = std::make_shared<CTableau>();
  sheet->InitTableau(CTableau::kNewSheetRows, CTableau::kNewSheetColumns, CTableau::kNewSheetRowHeight,
                     CTableau::kNewSheetColumnWidth);
  for (std::int64_t row = 1; row <= sheet->NbRangees; ++row) {
    for (std::int64_t column = 1; column <= sheet->NbColonnes; ++column) {
      auto box = std::make_shared<CCelCube>();
      for (std::int32_t i = 0; i < box->NbVal; ++i) {
        box->SetTEXT("=B" + std::to_string(row) + "*" + std::to_string(i + 1), i);
        box->SetValNum(static_cast<double>(row * i) / 7.0, i);
      }
      sheet->Data.Store(row, column, box);
    }
  }
  return sheet;
}

// The document a sheet saves, as bytes.
inline std::string SavedDocument(CTableau& sheet)
{
  std::ostringstream out;
  sheet.SaveTableau(out);
  return out.str();
}
