#pragma once

#include <array>
#include <cmath>

#include "math3d/Cpt3d.h"
#include "sheet/CCellule.h"

// What the three rectangle cells share: eight parameters (centre, turns about X, Y, Z
// in degrees, length, width), their bounds and the way their rectangle is sent.
// Never created on its own.
class CCelPlan : public CCellule
{
public:
  // The labels of the three classes' parameters, one table for all their cells.
  ParameterLabels Commentaire() const override;

  // A cube about the centre whose half-size is half the larger dimension.
  void ScanMinMax(ValeursMinMax& bounds) override;
  // Centred on its position, the rectangle turns within half its diagonal of it, its
  // outline's lift off the face included.
  double Reach() const override;

protected:
  // The parameters and labels common to the three classes; typeCode names the class.
  explicit CCelPlan(std::int32_t typeCode);

  using Corners = std::array<Cpt3d, 4>;

  // How far an outline drawn in front of its face stands off it, on the normal side.
  static constexpr double kOutlineLift = 0.000001;

  // How one rectangle class departs from the others when it draws.
  struct Layout
  {
    Cpt3d normal;       // local normal, the side the face shows from
    bool faceInDoubles; // face vertices through glVertex3d rather than glVertex3f
    bool outlineNormal; // the outline sends the face normal too
    Corners face;       // local corners, counter-clockwise seen from the normal side
    Corners outline;    // local corners of the outline loop
  };

  // Places the rectangle, then sends its face and outline under the display options.
  void DrawRectangle(std::int64_t AffContour, std::int64_t AffSurface, const Layout& layout);
  // A negative size describes the same rectangle as its positive size: taken as it is, it
  // would mirror the corners and show the face from its back.
  double Length() const { return std::fabs(GetValNum(6)); }
  double Width() const { return std::fabs(GetValNum(7)); }
};
