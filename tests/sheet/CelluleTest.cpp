/*
 * Checks the part every cell inherits from CCellule before a derived class sets its type and
 * arrays: the defaults, the text and value accessors with their index checks, type codes, and base
 * operations that draw nothing and leave the bounds as they are. BareCell adds nothing, so each
 * test sees the base class alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "doubles/RecordingDrawContext.h"
#include "doubles/RecordingGL.h"
#include "math3d/ValeursMinMax.h"
#include "platform/CurrentGL.h"
#include "sheet/CCellule.h"

namespace {

// The part every cell shares, as it stands before a concrete class lays it out.
class BareCell : public CCellule
{
};

} // namespace

TEST(Cellule, SharedPartBeforeAClassLaysItOut)
{
  const BareCell cell;
  EXPECT_EQ(cell.Type, 0);
  EXPECT_FALSE(cell.bCalcul);
  EXPECT_FALSE(cell.bError);
  EXPECT_EQ(cell.Nom, "");
  EXPECT_EQ(cell.Text, (std::vector<std::string>{"", ""}));
  EXPECT_EQ(cell.ValNum, (std::vector<double>{0.0, 0.0}));
  EXPECT_EQ(cell.Commentaire(), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(cell.NbVal, 0);
  // The cell's default colour components.
  EXPECT_EQ((std::vector<double>{cell.kRed, cell.kGreen, cell.kBlue, cell.kAlpha}),
            (std::vector<double>{0.98, 0.97, 0.72, 1.0}));
  EXPECT_FALSE(cell.bAffTrait);
}

TEST(Cellule, OnlyStoringATextClearsTheFlags)
{
  BareCell cell;
  cell.bCalcul = true;
  cell.bError = true;
  // SetValNum and SetNom keep bCalcul and bError; only SetTEXT clears them.
  cell.SetValNum(4.5, 1);
  cell.SetNom("etiquette");
  EXPECT_TRUE(cell.bCalcul && cell.bError);
  EXPECT_EQ(cell.GetValNum(1), 4.5);
  EXPECT_EQ(cell.GetNom(), "etiquette");

  cell.SetTEXT("=A1", 1);
  EXPECT_EQ(cell.GetText(1), "=A1");
  EXPECT_FALSE(cell.bCalcul || cell.bError);
}

TEST(Cellule, IndexesOutsideTheArraysAreRefused)
{
  BareCell cell;
  cell.bCalcul = true;
  cell.bError = true;
  // -1 and 2 lie just outside the two slots, and the extremes of the 64-bit range are tried as
  // well.
  for (std::int64_t i : {std::int64_t{-1}, std::int64_t{2}, INT64_MAX, INT64_MIN}) {
    cell.SetTEXT("x", i);
    cell.SetValNum(9.0, i);
    EXPECT_EQ(cell.GetText(i), "") << i;
    EXPECT_EQ(cell.GetValNum(i), 0.0) << i;
  }
  // Nothing was written, and a refused text leaves the flags as they were.
  EXPECT_EQ(cell.Text, (std::vector<std::string>{"", ""}));
  EXPECT_EQ(cell.ValNum, (std::vector<double>{0.0, 0.0}));
  EXPECT_TRUE(cell.bCalcul && cell.bError);
}

TEST(Cellule, TypeCodesComeBackAsGiven)
{
  BareCell cell;
  for (std::int64_t code : {1, 2, 10, 11, 20, 21, 22, 30, 40}) {
    cell.SetType(code);
    EXPECT_EQ(cell.GetType(), code);
    // Codes from 10 up count as shapes, so 1 and 2 do not and 10 through 40 do.
    EXPECT_EQ(cell.IsShape(), code >= 10) << code;
  }
}

TEST(Cellule, BaseOperationsDrawAndChangeNothing)
{
  BareCell cell;
  RecordingDrawContext g;
  cell.Draw(g, 0, 0, 80, 20);
  EXPECT_TRUE(g.Calls().empty());
  RecordingGL gl;
  {
    // ScopedGLLayer makes the recorder current only inside this block, so any GL call Draw3D made
    // would be recorded.
    ScopedGLLayer current(gl);
    cell.Draw3D(1, 1);
  }
  EXPECT_TRUE(gl.Calls().empty());

  // The bounds start at distinct values, so any change made by ScanMinMax or GetCaract would show.
  ValeursMinMax bounds{-1, 2, -3, 4, -5, 6};
  cell.ScanMinMax(bounds);
  cell.GetCaract();
  EXPECT_EQ(
      (std::vector<double>{bounds.xMin, bounds.xMax, bounds.yMin, bounds.yMax, bounds.zMin, bounds.zMax}),
      (std::vector<double>{-1, 2, -3, 4, -5, 6}));
}
