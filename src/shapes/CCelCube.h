#pragma once

#include "sheet/CCellule.h"

// A box: centre, turns about X, Y and Z in degrees, then length, width and thickness
// along its local X, Y and Z axes (type code 30).
class CCelCube : public CCellule
{
public:
  CCelCube();

  // The labels of the class's parameters, one table for all its cells.
  ParameterLabels Commentaire() const override;

  void Draw(DrawContext& g, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override;
  // A cube about the centre whose half-size is half the largest dimension, whatever the
  // box's turn. A negative dimension counts as its size, in the bounds as in the drawing.
  void ScanMinMax(ValeursMinMax& bounds) override;
  // Centred on its position, the box turns within half its space diagonal of it.
  double Reach() const override;
  // Six pale-yellow faces, then the twelve edges in black, each under its option.
  void Draw3D(std::int64_t AffContour, std::int64_t AffSurface) override;
};
