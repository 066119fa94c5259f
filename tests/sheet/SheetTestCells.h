#pragma once

#include <memory>
#include <string>

#include "math3d/ValeursMinMax.h"
#include "platform/DrawContext.h"
#include "sheet/CCelNum.h"
#include "sheet/CCelText.h"
#include "sheet/CTableau.h"

// A shape cell for the sheet's tests: any shape type code, a given number of parameters,
// a box it adds to the scene bounds, and a picture that names it.
class TestShape : public CCellule
{
public:
  explicit TestShape(std::int64_t code = TypeCellule::Cube, int parameters = 3)
  {
    SetType(code);
    ResizeParameters(static_cast<std::size_t>(parameters) + 1);
    NbVal = parameters;
  }

  void Draw(DrawContext& g, std::int64_t x1, std::int64_t y1, std::int64_t, std::int64_t) override
  {
    g.DrawText("shape", static_cast<double>(x1), static_cast<double>(y1));
  }

  void ScanMinMax(ValeursMinMax& bounds) override
  {
    bounds.xMin = std::min(bounds.xMin, box.xMin);
    bounds.xMax = std::max(bounds.xMax, box.xMax);
    bounds.yMin = std::min(bounds.yMin, box.yMin);
    bounds.yMax = std::max(bounds.yMax, box.yMax);
    bounds.zMin = std::min(bounds.zMin, box.zMin);
    bounds.zMax = std::max(bounds.zMax, box.zMax);
  }

  double Reach() const override { return reach; }

  ValeursMinMax box;
  double reach = 0;
};

inline std::shared_ptr<CCelNum> MakeNumber(const std::string& text)
{
  auto cell = std::make_shared<CCelNum>();
  cell->SetTEXT(text, 0);
  return cell;
}

inline std::shared_ptr<CCelText> MakeLabel(const std::string& label)
{
  auto cell = std::make_shared<CCelText>();
  cell->SetNom(label);
  return cell;
}

// A new document's sheet (200 rows of 20 pixels, 50 columns of 80 pixels), or another size.
inline std::shared_ptr<CTableau> MakeSheet(std::int64_t rows = CTableau::kNewSheetRows,
                                           std::int64_t columns = CTableau::kNewSheetColumns)
{
  auto sheet = std::make_shared<CTableau>();
  sheet->InitTableau(rows, columns, CTableau::kNewSheetRowHeight, CTableau::kNewSheetColumnWidth);
  return sheet;
}
