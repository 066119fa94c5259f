#pragma once

#include <cstdint>

#include "sheet/CCellule.h"

// A cylinder drawn as a prism of N facets about its local Y axis: centre, turns about
// X, Y and Z in degrees, length, radius and number of facets (type code 40).
class CCelCyl : public CCellule
{
public:
  // More facets than this are drawn as this many, so a typo cannot freeze the view.
  static constexpr std::int64_t kMaxFacets = 100000;

  CCelCyl();

  // The labels of the class's parameters, one table for all its cells.
  ParameterLabels Commentaire() const override;

  void Draw(DrawContext& g, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override;
  // A cube about the centre whose half-size is the radius or half the length, either
  // taken by its size when negative, as in the drawing.
  void ScanMinMax(ValeursMinMax& bounds) override;
  // Centred on its position, the cylinder turns within the distance of its rims from it.
  double Reach() const override;
  // Two caps and the side in the face colour, then the two rims in white. The facet
  // count is truncated toward zero, at most kMaxFacets; with fewer than one facet (NaN
  // included) nothing is sent.
  void Draw3D(std::int64_t AffContour, std::int64_t AffSurface) override;
  // A cylinder always comes back with its nine parameters and its facet count at 12,
  // whatever the record held.
  bool Read(DocumentReader& in) override;
};
