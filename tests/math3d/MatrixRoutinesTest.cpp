/*
 * Checks the Module1 matrix helpers against values worked by hand. Matrices are row-major 4x4:
 * products, matrix-vector products, the identity, norms and dot products are all covered, along
 * with the zero start of the point and bounds records. The helpers in the anonymous namespace
 * build translations and apply a matrix to a homogeneous vector, so whole results can be compared
 * with exact equality.
 */
#include <gtest/gtest.h>

#include <limits>

#include "math3d/Cpt3d.h"
#include "math3d/MatrixRoutines.h"
#include "math3d/ValeursMinMax.h"

namespace {

const Matrice kIdentity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// The offsets sit in the last column, so elements 3, 7 and 11 hold tx, ty and tz.
Matrice Translation(double tx, double ty, double tz)
{
  return {1, 0, 0, tx, 0, 1, 0, ty, 0, 0, 1, tz, 0, 0, 0, 1};
}

// A quarter turn about z: x goes to y.
const Matrice kQuarterTurnZ{0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// Wraps the out-parameter call so a result can be compared in one expression.
Vecteur4 Apply(const Matrice& m, const Vecteur4& v)
{
  Vecteur4 r{};
  Module1::ProduitMatVect(m, v, r);
  return r;
}

} // namespace

TEST(MatrixRoutines, InAProductTheRightHandMatrixActsFirst)
{
  const Matrice move = Translation(1, 2, 3);
  Matrice turnThenMove{};
  // turnThenMove is move × turn. For (1,0,0,1) the turn gives (0,1,0,1) and the move then gives
  // (1,3,3,1). The other order moves first to (2,2,3,1) and then turns to (-2,2,3,1).
  Module1::ProduitMatrice(move, kQuarterTurnZ, turnThenMove);
  Matrice moveThenTurn{};
  Module1::ProduitMatrice(kQuarterTurnZ, move, moveThenTurn);

  EXPECT_EQ(Apply(turnThenMove, {1, 0, 0, 1}), (Vecteur4{1, 3, 3, 1}));
  EXPECT_EQ(Apply(moveThenTurn, {1, 0, 0, 1}), (Vecteur4{-2, 2, 3, 1}));
  // Row-major, translation in the last column.
  EXPECT_EQ(turnThenMove[3], 1);
  EXPECT_EQ(turnThenMove[7], 2);
  EXPECT_EQ(turnThenMove[11], 3);
  EXPECT_EQ(turnThenMove[1], -1); // row 0, column 1 of the turn
  EXPECT_EQ(turnThenMove[4], 1);
}

TEST(MatrixRoutines, IdentityRewritesEveryElementAndLeavesProductsExact)
{
  Matrice m;
  // NaN compares unequal to everything, so the comparison below passes only if MatriceIdentite
  // writes all sixteen elements.
  m.fill(std::numeric_limits<double>::quiet_NaN());
  Module1::MatriceIdentite(m);
  EXPECT_EQ(m, kIdentity);

  Matrice b{};
  // Values such as -3.6 are inexact in binary, so exact equality shows the identity product only
  // adds exact zeros and ones.
  for (int i = 0; i < 16; ++i)
    b[i] = 0.1 * i - 3.7;
  Matrice product{};
  Module1::ProduitMatrice(kIdentity, b, product);
  EXPECT_EQ(product, b);
  Module1::ProduitMatrice(b, kIdentity, product);
  EXPECT_EQ(product, b);
}

TEST(MatrixRoutines, ProduitMatVectComputesAllFourComponents)
{
  EXPECT_EQ(Apply(Translation(10, -20, 0.5), {1, 2, 3, 1}), (Vecteur4{11, -18, 3.5, 1}));
  Matrice perspective = kIdentity;
  // Row 3 becomes (0,0,-1,0), so w for (1,2,-4,1) is 4. This proves the fourth row is computed
  // too.
  perspective[14] = -1; // w takes -z
  perspective[15] = 0;
  EXPECT_EQ(Apply(perspective, {1, 2, -4, 1}), (Vecteur4{1, 2, -4, 4}));
}

TEST(MatrixRoutines, NormeAndProduitScalaire)
{
  EXPECT_EQ(Module1::Norme(0, 0, 0), 0);
  EXPECT_EQ(Module1::Norme(3, 4, 0), 5);
  EXPECT_EQ(Module1::Norme(0, -12, 5), 13);
  // (1,2,0)·(-2,1,7) = -2+2+0 = 0, and (1,2,3)·(4,5,6) = 4+10+18 = 32.
  EXPECT_EQ(Module1::ProduitScalaire(1, 2, 0, -2, 1, 7), 0);
  EXPECT_EQ(Module1::ProduitScalaire(1, 2, 3, 4, 5, 6), 32);
}

TEST(MatrixRoutines, NewRecordsStartAtTheOrigin)
{
  const Cpt3d point;
  EXPECT_EQ(point.xx, 0);
  EXPECT_EQ(point.yy, 0);
  EXPECT_EQ(point.zz, 0);
  const ValeursMinMax bounds;
  for (double bound : {bounds.xMin, bounds.xMax, bounds.yMin, bounds.yMax, bounds.zMin, bounds.zMax}) {
    EXPECT_EQ(bound, 0);
  }
}
