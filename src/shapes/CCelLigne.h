#pragma once

#include "sheet/CCellule.h"

// A line segment from (x, y, z) to (x, y, z) (type code 11). It is not placed through
// the transforms and is drawn whatever the display options.
class CCelLigne : public CCellule
{
public:
  CCelLigne();

  // The labels of the class's parameters, one table for all its cells.
  ParameterLabels Commentaire() const override;

  void Draw(DrawContext& g, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override;
  void ScanMinMax(ValeursMinMax& bounds) override;
  // The farther of its two ends.
  double Reach() const override;
  void Draw3D(std::int64_t AffContour, std::int64_t AffSurface) override;
};
