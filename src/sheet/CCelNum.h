#pragma once

#include "sheet/CCellule.h"

// A number or a formula (parameter 0). The grid shows its last computed value,
// right-aligned, or the error word while its last calculation failed. Formulas of
// other cells read its value while it is calculated.
class CCelNum : public CCellule
{
public:
  CCelNum();

  void Draw(DrawContext& g, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override;
};
