#pragma once

#include "sheet/CCellule.h"

// A text label: its content is the cell's label, drawn at the left of its square.
// It has no parameter and is never calculated, so it stays calculated from birth.
class CCelText : public CCellule
{
public:
  CCelText();

  void Draw(DrawContext& g, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override;
};
