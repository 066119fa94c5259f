#pragma once

#include "shapes/CCelPlan.h"

// A rectangle in the local plane z = 0: length along local x, width along local y; its
// face shows from +z (type code 22).
class CCelPlanZ : public CCelPlan
{
public:
  CCelPlanZ();

  void Draw(DrawContext& g, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override;
  void Draw3D(std::int64_t AffContour, std::int64_t AffSurface) override;
};
