#pragma once

#include <cstdint>

#include "math3d/Cpt3d.h"
#include "math3d/MatrixRoutines.h"

class DrawContext;

// Software projection of scene points onto a 2-D drawing area in integer pixels: a view
// rotation about the world origin, a view point, a central perspective, a uniform scale
// and a pixel origin, with margins around the area. Its three display flags tell the
// cells' face drawing whether to fill, shade and outline. Angles are in degrees.
//
// After a change of rotation, view point or scale, MakeProj rebuilds mProj and mRotT,
// which Project and CalRotT read as they are; MakePosiBloc comes before CalPosiBloc.
//
// The program itself does not use it: only the cells' 2-D face drawing (CCellule::DrawSurf
// and its kin, which nothing in the program calls) and the tests do.
class Crout3D
{
public:
  Crout3D();
  virtual ~Crout3D() = default;

  double echelle = 1.0;     // scale applied after the perspective
  std::int64_t dXEg = 0;    // left margin of the drawing area
  std::int64_t dXEcran = 0; // width of the drawing area
  std::int64_t dXEd = 0;    // right margin
  std::int64_t dYEh = 0;    // top margin
  std::int64_t dYEcran = 0; // height of the drawing area
  std::int64_t dYEb = 0;    // bottom margin
  std::int64_t XEcran = 0;  // screen position of the projection origin
  std::int64_t YEcran = 0;
  double RotX = 0;
  double RotY = 0;
  double RotZ = 0;
  double ptVueX = 0; // view point; ptVueZ is also the viewing distance of the perspective
  double ptVueY = 0;
  double ptVueZ = 0;
  Matrice mTrans{};
  Matrice mRotX{};
  Matrice mRotY{};
  Matrice mRotZ{};
  Matrice mEch{};
  Matrice mProj{}; // scale x perspective x view-point shift x view rotation
  Matrice mPint{}; // scratch for intermediate products
  Matrice mPers{};
  Matrice mPosiBloc{};
  Matrice mRotT{};       // view rotation alone
  bool AffLignes = true; // outline faces
  bool AffSurf = true;   // fill faces
  bool AffDegrad = true; // fill in a grey that follows the shading; white otherwise
  std::int64_t Xdown = 0;
  std::int64_t Ydown = 0;

  // Prepares a drawing surface of w by h pixels: 50-pixel margins, default view.
  virtual void IRout3D(std::int64_t w, std::int64_t h);
  virtual void MakeTrans(double tx, double ty, double tz);
  virtual void MakeRotX(double a);
  virtual void MakeRotY(double a);
  virtual void MakeRotZ(double a);
  virtual void MakeEch(double k);
  virtual void MakePers(double d);
  virtual void MakeProj();
  virtual void MakePosiBloc(double rx, double ry, double rz, double tx, double ty, double tz);
  // Fits the box of two opposite corners into the drawing area, keeping the rotations.
  virtual void CalculProj(double x1, double y1, double z1, double x2, double y2, double z2);
  // Screen position of (x, y, z). A point the perspective cannot place (no finite
  // position: viewing distance 0, w = 0, NaN) lands on (XEcran, YEcran).
  virtual void Project(std::int64_t& sx, std::int64_t& sy, double x, double y, double z) const;
  virtual void CalPosiBloc(Cpt3d& p, double x, double y, double z) const;
  virtual void CalRotT(Cpt3d& p, double x, double y, double z) const;
  // Fills a disc of radius r centred on (x, y) in the context's current colour.
  virtual void DrawPoint(DrawContext& g, std::int64_t x, std::int64_t y, std::int64_t r) const;
  // Stores the view; rebuilds no matrix.
  virtual void SetProj(double rx, double ry, double rz, double px, double py, double pz, double s);
};
