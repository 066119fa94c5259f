#pragma once

#include "shapes/CCelPlan.h"

// A rectangle in the local plane y = 0: length along local x, width along local z; its
// face shows from +y (type code 21).
class CCelPlanY : public CCelPlan
{
public:
  CCelPlanY();

  void Draw(DrawContext& g, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override;
  void Draw3D(std::int64_t AffContour, std::int64_t AffSurface) override;
};
