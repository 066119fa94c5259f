#include "sheet/CCellule.h"

#include <algorithm>
#include <cmath>

#include "math3d/Crout3D.h"
#include "math3d/TruncateToInteger.h"
#include "math3d/ValeursMinMax.h"
#include "platform/DrawContext.h"

namespace {
bool InRange(std::int64_t i, std::size_t size)
{
  return i >= 0 && static_cast<std::uint64_t>(i) < size;
}

// Fills a projected face when the projection fills faces: in a grey from 128 (shade 0)
// to 255 (shade -1), or white without shading. The caller's colour is put back.
void FillFace(DrawContext& g, const Crout3D& r, double shade, const DrawPath& path)
{
  if (!r.AffSurf) return;
  const DrawColor saved = g.ForeColor();
  const int level = r.AffDegrad ? static_cast<int>(TruncateToInteger(-shade * 127 + 128, 0, 255, 128)) : 255;
  g.SetForeColor({level, level, level});
  g.FillPath(path);
  g.SetForeColor(saved);
}

void AddProjected(DrawPath& path, const Crout3D& r, double x, double y, double z)
{
  std::int64_t sx = 0, sy = 0;
  r.Project(sx, sy, x, y, z);
  if (path.IsEmpty()) {
    path.MoveTo(static_cast<double>(sx), static_cast<double>(sy));
  } else {
    path.LineTo(static_cast<double>(sx), static_cast<double>(sy));
  }
}
} // namespace

void CCellule::Draw(DrawContext&, std::int64_t, std::int64_t, std::int64_t, std::int64_t) {}

std::string CCellule::GetNom() const
{
  return std::string(Nom.view());
}

void CCellule::SetNom(const std::string& nom)
{
  Nom = nom;
}

void CCellule::SetTEXT(const std::string& text, std::int64_t i)
{
  if (!InRange(i, Text.size())) return;
  Text.Set(static_cast<std::size_t>(i), text);
  bCalcul = false;
  bError = false;
}

std::string CCellule::GetText(std::int64_t i) const
{
  return InRange(i, Text.size()) ? std::string(Text[static_cast<std::size_t>(i)]) : std::string();
}

double CCellule::GetValNum(std::int64_t i) const
{
  return InRange(i, ValNum.size()) ? ValNum[static_cast<std::size_t>(i)] : 0.0;
}

void CCellule::SetValNum(double value, std::int64_t i)
{
  if (InRange(i, ValNum.size())) ValNum[static_cast<std::size_t>(i)] = value;
}

void CCellule::Draw3D(std::int64_t, std::int64_t) {}

void CCellule::SetType(std::int64_t code)
{
  Type = static_cast<std::int32_t>(code);
}

std::int64_t CCellule::GetType() const
{
  return Type;
}

void CCellule::GetCaract() {}

ParameterLabels CCellule::Commentaire() const
{
  static const std::vector<std::string> labels(2);
  return labels;
}

void CCellule::ScanMinMax(ValeursMinMax&) {}

double CCellule::Reach() const
{
  return 0;
}

bool CCellule::DrawableBounds(ValeursMinMax& bounds)
{
  if (!IsShape()) return false;
  // Every render asks this of every cell: the values are read in place.
  const std::size_t count = std::min(ValNum.size(), static_cast<std::size_t>(std::max(NbVal, 0)));
  for (std::size_t i = 0; i < count; ++i) {
    if (!std::isfinite(ValNum[i])) return false;
  }
  bounds = ValeursMinMax::Nothing();
  ScanMinMax(bounds);
  return bounds.IsDrawable();
}

void CCellule::ResizeParameters(std::size_t count)
{
  Text.resize(count);
  ValNum.resize(count, 0.0);
}

void CCellule::DrawSurf(DrawContext& g, const Crout3D& r, const PointArray& A, const PointArray& B,
                        const PointArray& P1, const PointArray& P2, const PointArray& P3,
                        const PointArray& P4, bool outline)
{
  const double shade = AffSurf(r, A, B);
  if (shade == 0) return;
  DrawPath path;
  for (const PointArray* p : {&P1, &P2, &P3, &P4})
    AddProjected(path, r, (*p)[0], (*p)[1], (*p)[2]);
  FillFace(g, r, shade, path);
  if (r.AffLignes && bAffTrait && outline) g.StrokePath(path);
}

void CCellule::DrawPoly2D(DrawContext& g, const Crout3D& r, double shade, std::int64_t, const DrawPath& path)
{
  FillFace(g, r, shade, path);
  if (r.AffLignes && bAffTrait) g.StrokePath(path);
}

void CCellule::DrawPoly3D(DrawContext& g, const Crout3D& r, const PointArray& A, const PointArray& B,
                          std::int64_t n, std::span<const double> V)
{
  const std::size_t held = V.empty() ? 0 : (V.size() - 1) / 3; // vertices that V holds
  if (n < 0 || static_cast<std::uint64_t>(n) > held) return;
  const double shade = AffSurf(r, A, B);
  if (shade == 0) return;
  DrawPath path;
  for (std::size_t i = 1; i <= static_cast<std::size_t>(n); ++i) {
    AddProjected(path, r, V[3 * i - 2], V[3 * i - 1], V[3 * i]);
  }
  DrawPoly2D(g, r, shade, n, path);
}

double CCellule::AffSurf(const Crout3D& r, const PointArray& A, const PointArray& B)
{
  // Both points turned by the view rotation alone, without perspective.
  Cpt3d turned;
  r.CalRotT(turned, A[0], A[1], A[2]);
  const Cpt3d a = turned;
  r.CalRotT(turned, B[0], B[1], B[2]);
  const Cpt3d b = turned;
  if (!r.AffSurf) return 0;

  const double vx = r.ptVueX - a.xx, vy = r.ptVueY - a.yy, vz = r.ptVueZ - a.zz;
  const double nx = b.xx - a.xx, ny = b.yy - a.yy, nz = b.zz - a.zz;
  const double c = Module1::ProduitScalaire(vx, vy, vz, nx, ny, nz) /
                   (Module1::Norme(vx, vy, vz) * Module1::Norme(nx, ny, nz));
  // A zero length gives NaN, which is not below 0: such a face is not drawn.
  return c < 0 ? c : 0;
}

double CCellule::DistCDG(const Crout3D& r)
{
  if (NbVal < 3 || ValNum.size() < 3) return 0;
  const double dx = ValNum[0] - r.ptVueX;
  const double dy = ValNum[1] - r.ptVueY;
  const double dz = ValNum[2] - r.ptVueZ;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}
