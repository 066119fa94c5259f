/*
 * Projects scene points onto a drawing surface with margins. IRout3D sets the margins and a
 * default view. SetProj stores the view angles, view point, distance and scale, and MakeProj
 * combines them into mProj. Project applies mProj with a perspective divide and shifts by XEcran
 * and YEcran. CalculProj fits a box into the drawing area in two passes, and MakePosiBloc builds a
 * separate placement matrix read by CalPosiBloc. Both builders overwrite the scratch matrices
 * mTrans and mPint, so a caller must not rely on them between calls.
 */
#include "math3d/Crout3D.h"

#include <cmath>
#include <limits>

#include "math3d/ElementaryMatrices.h"
#include "math3d/TruncateToInteger.h"
#include "platform/DrawContext.h"

namespace {

constexpr std::int64_t kMargin = 50;
// The drawing area is the surface less both margins and 20 pixels more.
constexpr std::int64_t kSurfaceToArea = 2 * kMargin + 20;

std::int64_t ScreenInteger(double value)
{
  return TruncateToInteger(value, std::numeric_limits<std::int64_t>::min(),
                           std::numeric_limits<std::int64_t>::max(), 0);
}

// w - 120 without overflowing for the most negative sizes.
std::int64_t AreaOf(std::int64_t surface)
{
  // Below this, w - 120 would wrap round; such sizes give the most negative area instead.
  constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min() + kSurfaceToArea;
  return (surface < lowest ? lowest : surface) - kSurfaceToArea;
}

} // namespace

Crout3D::Crout3D() = default;

void Crout3D::IRout3D(std::int64_t w, std::int64_t h)
{
  // With these margins a surface 800 wide gives an area of 680.
  dXEg = kMargin;
  dXEcran = AreaOf(w);
  dXEd = kMargin;
  dYEh = kMargin;
  dYEcran = AreaOf(h);
  dYEb = kMargin;
  RotX = 20;
  RotY = -40;
  RotZ = 0;
  ptVueX = 0;
  ptVueY = 0;
  ptVueZ = 10;
  echelle = 1.0;
}

void Crout3D::MakeTrans(double tx, double ty, double tz)
{
  ElementaryMatrices::Translation(mTrans, tx, ty, tz);
}

void Crout3D::MakeRotX(double a)
{
  ElementaryMatrices::RotationX(mRotX, a);
}

void Crout3D::MakeRotY(double a)
{
  ElementaryMatrices::RotationY(mRotY, a);
}

void Crout3D::MakeRotZ(double a)
{
  ElementaryMatrices::RotationZ(mRotZ, a);
}

void Crout3D::MakeEch(double k)
{
  mEch = {k, 0, 0, 0, 0, k, 0, 0, 0, 0, k, 0, 0, 0, 0, 1};
}

void Crout3D::MakePers(double d)
{
  // A distance of 0 leaves an infinite element; Project then places no point.
  Module1::MatriceIdentite(mPers);
  mPers[14] = -1 / d;
}

void Crout3D::MakeProj()
{
  // mRotT = Rx * Ry * Rz: the rotation about Z acts first.
  Module1::MatriceIdentite(mPint);
  ElementaryMatrices::AppendRotations(mPint, mRotX, mRotY, mRotZ, RotX, RotY, RotZ, mRotT);

  // mProj = E * P * T(-view point) * mRotT.
  Module1::MatriceIdentite(mProj);
  MakeEch(echelle);
  // The products alternate between mProj and mPint, each reading one while writing the other, so
  // no matrix is both read and written by one call.
  Module1::ProduitMatrice(mProj, mEch, mPint);
  MakePers(ptVueZ);
  Module1::ProduitMatrice(mPint, mPers, mProj);
  MakeTrans(-ptVueX, -ptVueY, 0);
  Module1::ProduitMatrice(mProj, mTrans, mPint);
  Module1::ProduitMatrice(mPint, mRotT, mProj);
}

void Crout3D::MakePosiBloc(double rx, double ry, double rz, double tx, double ty, double tz)
{
  // mPosiBloc = T * Rx * Ry * Rz; mProj and mRotT keep their values.
  Module1::MatriceIdentite(mPosiBloc);
  MakeTrans(tx, ty, tz);
  Module1::ProduitMatrice(mPosiBloc, mTrans, mPint);
  ElementaryMatrices::AppendRotations(mPint, mRotX, mRotY, mRotZ, rx, ry, rz, mPosiBloc);
}

void Crout3D::CalculProj(double x1, double y1, double z1, double x2, double y2, double z2)
{
  // Zeroed so that the first pass measures the corners against the origin; the offsets found at
  // the end are relative to that.
  XEcran = 0;
  YEcran = 0;
  const double cx = (x1 + x2) / 2;
  const double cy = (y1 + y2) / 2;
  // The view distance is ten times the box's diagonal: a box 3 by 4 by 0 has diagonal 5, giving
  // 50. The view point sits over the box's middle in X and Y.
  const double distance =
      10 * std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1));
  SetProj(RotX, RotY, RotZ, cx, cy, distance, 1.0);
  MakeProj();

  const double corners[8][3] = {{x1, y1, z1}, {x1, y1, z2}, {x1, y2, z1}, {x1, y2, z2},
                                {x2, y1, z1}, {x2, y1, z2}, {x2, y2, z1}, {x2, y2, z2}};
  std::int64_t minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (int i = 0; i < 8; ++i) {
    std::int64_t sx = 0, sy = 0;
    Project(sx, sy, corners[i][0], corners[i][1], corners[i][2]);
    // i == 0 seeds each bound with the first corner, so a box wholly below or left of zero still
    // gets true bounds.
    if (i == 0 || sx < minX) minX = sx;
    if (i == 0 || sx > maxX) maxX = sx;
    if (i == 0 || sy < minY) minY = sy;
    if (i == 0 || sy > maxY) maxY = sy;
  }
  // The spans are taken in doubles: clamped corners far apart would overflow an integer.
  double width = static_cast<double>(maxX) - static_cast<double>(minX);
  double height = static_cast<double>(maxY) - static_cast<double>(minY);
  // A box that projects to one column or row would divide by zero below; it is taken as 10 pixels
  // across.
  if (width == 0) width = 10;
  if (height == 0) height = 10;
  const double fitX = static_cast<double>(dXEcran) / width;
  const double fitY = static_cast<double>(dYEcran) / height;
  // The smaller ratio fits both spans: an area of 680 by 480 with spans of 340 by 120 gives fitX 2
  // and fitY 4, so the scale is 2.
  SetProj(RotX, RotY, RotZ, cx, cy, distance, fitX > fitY ? fitY : fitX);
  MakeProj();

  std::int64_t px = 0, py = 0;
  Project(px, py, cx, cy, (z1 + z2) / 2);
  // Moves the projected middle to the centre of the area: with a margin of 50 and an area 680
  // wide, the centre is 390, less px.
  XEcran =
      ScreenInteger(static_cast<double>(dXEg) + static_cast<double>(dXEcran) / 2 - static_cast<double>(px));
  YEcran =
      ScreenInteger(static_cast<double>(dYEh) + static_cast<double>(dYEcran) / 2 - static_cast<double>(py));
}

void Crout3D::Project(std::int64_t& sx, std::int64_t& sy, double x, double y, double z) const
{
  Vecteur4 r{};
  Module1::ProduitMatVect(mProj, {x, y, z, 1.0}, r);
  // r[3] is the perspective divisor; where it is 0 or not finite, u and v become 0 and the point
  // lands on the screen offset itself.
  double u = r[0] / r[3];
  double v = r[1] / r[3];
  if (!std::isfinite(u) || !std::isfinite(v)) {
    u = 0;
    v = 0;
  }
  // Screen y grows downwards where scene Y grows upwards.
  sx = ScreenInteger(static_cast<double>(XEcran) + u);
  sy = ScreenInteger(static_cast<double>(YEcran) - v);
}

void Crout3D::CalPosiBloc(Cpt3d& p, double x, double y, double z) const
{
  ElementaryMatrices::TransformPoint(mPosiBloc, p, x, y, z);
}

void Crout3D::CalRotT(Cpt3d& p, double x, double y, double z) const
{
  ElementaryMatrices::TransformPoint(mRotT, p, x, y, z);
}

void Crout3D::DrawPoint(DrawContext& g, std::int64_t x, std::int64_t y, std::int64_t r) const
{
  // In doubles: the corner and the diameter cannot overflow.
  const double radius = static_cast<double>(r);
  g.FillOval(static_cast<double>(x) - radius, static_cast<double>(y) - radius, 2 * radius, 2 * radius);
}

void Crout3D::SetProj(double rx, double ry, double rz, double px, double py, double pz, double s)
{
  RotX = rx;
  RotY = ry;
  RotZ = rz;
  ptVueX = px;
  ptVueY = py;
  ptVueZ = pz;
  echelle = s;
}
