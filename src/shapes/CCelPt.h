#pragma once

#include "sheet/CCellule.h"

// A point of the scene: its position and its size in pixels (type code 10). It is not
// placed through the transforms and is drawn whatever the display options.
class CCelPt : public CCellule
{
public:
  CCelPt();

  // The labels of the class's parameters, one table for all its cells.
  ParameterLabels Commentaire() const override;

  void Draw(DrawContext& g, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override;
  void ScanMinMax(ValeursMinMax& bounds) override;
  // Its position's distance: its size is in pixels, not in the scene.
  double Reach() const override;
  // A smoothed black point; the size parameter goes to OpenGL as the point size.
  void Draw3D(std::int64_t AffContour, std::int64_t AffSurface) override;
};
