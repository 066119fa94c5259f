#pragma once

#include "shapes/CCelPlan.h"

// A rectangle in the local plane x = 0: length along local z, width along local y; its
// face shows from +x (type code 20).
class CCelPlanX : public CCelPlan
{
public:
  CCelPlanX();

  void Draw(DrawContext& g, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override;
  void Draw3D(std::int64_t AffContour, std::int64_t AffSurface) override;
};
