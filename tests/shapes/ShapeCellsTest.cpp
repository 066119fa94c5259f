#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "shapes/CCelCube.h"
#include "shapes/CCelCyl.h"
#include "shapes/CCelLigne.h"
#include "shapes/CCelPlanX.h"
#include "shapes/CCelPlanY.h"
#include "shapes/CCelPlanZ.h"
#include "shapes/CCelPt.h"
#include "shapes/EveryClassCellMaker.h"
#include "sheet/CCelNum.h"
#include "sheet/CCelText.h"
#include "sheet/DocumentReader.h"
#include "sheet/DocumentWriter.h"

namespace {

struct Layout
{
  std::string name;
  std::function<std::shared_ptr<CCellule>()> make;
  std::int64_t type;
  std::vector<std::string> texts;
  std::vector<std::string> labels;
  bool outlineFlag;
};

const std::vector<std::string> kCentreAndTurns = {
    "Coordonnee du centre de gravite,Xg", "Yg", "Zg", "Orientation,R/x", "R/y", "R/z"};

std::vector<std::string> CentreAndTurnsThen(std::vector<std::string> dimensions)
{
  std::vector<std::string> labels = kCentreAndTurns;
  labels.insert(labels.end(), dimensions.begin(), dimensions.end());
  return labels;
}

std::vector<Layout> Layouts()
{
  const std::vector<std::string> planeLabels = CentreAndTurnsThen({"Dimensions,Longueur", "Largeur"});
  const std::vector<std::string> planeTexts = {"0", "0", "0", "0", "0", "0", "10", "5"};
  return {
      {"point",
       [] { return std::make_shared<CCelPt>(); },
       10,
       {"0", "0", "0", "3"},
       {"Coordonnee du centre de gravite,Xg", "Yg", "Zg", "Rayon en pixels"},
       false},
      {"line",
       [] { return std::make_shared<CCelLigne>(); },
       11,
       {"0", "0", "0", "0", "0", "0"},
       {"Coordonnees du debut de la ligne,x", "y", "z", "Coordonnees de la fin de la ligne,x", "y", "z"},
       false},
      {"plane X", [] { return std::make_shared<CCelPlanX>(); }, 20, planeTexts, planeLabels, true},
      {"plane Y", [] { return std::make_shared<CCelPlanY>(); }, 21, planeTexts, planeLabels, true},
      {"plane Z", [] { return std::make_shared<CCelPlanZ>(); }, 22, planeTexts, planeLabels, true},
      {"box",
       [] { return std::make_shared<CCelCube>(); },
       30,
       {"0", "0", "0", "0", "0", "0", "10", "7", "4"},
       CentreAndTurnsThen({"Dimensions,Longueur / X", "Largeur / Y", "Epaisseur / Z"}),
       true},
      {"cylinder",
       [] { return std::make_shared<CCelCyl>(); },
       40,
       {"0", "0", "0", "0", "0", "0", "10", "5", "12"},
       CentreAndTurnsThen({"Dimensions,Longueur / Y", "Rayon", "Nb de facettes"}),
       true},
  };
}

} // namespace

TEST(ShapeCells, NewShapesHoldTheirDefaults)
{
  for (const Layout& layout : Layouts()) {
    SCOPED_TRACE(layout.name);
    const std::shared_ptr<CCellule> cell = layout.make();
    const std::size_t count = layout.texts.size();
    EXPECT_EQ(cell->GetType(), layout.type);
    EXPECT_TRUE(cell->IsShape());
    EXPECT_EQ(cell->NbVal, static_cast<std::int32_t>(count));
    EXPECT_FALSE(cell->bCalcul);
    EXPECT_FALSE(cell->bError);
    EXPECT_EQ(cell->bAffTrait, layout.outlineFlag);
    // One spare entry after the parameters, left empty.
    ASSERT_EQ(cell->Text.size(), count + 1);
    ASSERT_EQ(cell->ValNum.size(), count + 1);
    ASSERT_EQ(cell->Commentaire().size(), count + 1);
    EXPECT_EQ(std::vector<std::string>(cell->Text.begin(), cell->Text.end() - 1), layout.texts);
    EXPECT_EQ(std::vector<std::string>(cell->Commentaire().begin(), cell->Commentaire().end() - 1),
              layout.labels);
    EXPECT_EQ(cell->Text.back(), "");
    EXPECT_EQ(cell->Commentaire().back(), "");
    for (double value : cell->ValNum)
      EXPECT_EQ(value, 0.0);
    EXPECT_EQ(cell->kRed, 0.98);
    EXPECT_EQ(cell->kGreen, 0.97);
    EXPECT_EQ(cell->kBlue, 0.72);
    EXPECT_EQ(cell->kAlpha, 1.0);
    EXPECT_EQ(cell->GetNom(), "");
  }
}

// The labels belong to the class: two cells of one class show the same table, not copies.
TEST(ShapeCells, CellsOfAClassShareOneLabelTable)
{
  for (const Layout& layout : Layouts()) {
    SCOPED_TRACE(layout.name);
    const std::shared_ptr<CCellule> a = layout.make();
    const std::shared_ptr<CCellule> b = layout.make();
    EXPECT_EQ(&a->Commentaire()[0], &b->Commentaire()[0]);
  }
}

TEST(ShapeCells, FactoryMakesEachCellByItsCode)
{
  for (const Layout& layout : Layouts()) {
    SCOPED_TRACE(layout.name);
    const std::shared_ptr<CCellule> cell = EveryClassCellMaker().Make(layout.type);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(typeid(*cell), typeid(*layout.make()));
    EXPECT_EQ(cell->GetType(), layout.type);
    EXPECT_EQ(cell->Text.size(), layout.texts.size() + 1);
  }
  EXPECT_EQ(typeid(*EveryClassCellMaker().Make(1)), typeid(CCelText));
  EXPECT_EQ(typeid(*EveryClassCellMaker().Make(2)), typeid(CCelNum));
  EXPECT_EQ(EveryClassCellMaker().Make(2)->GetType(), 2);
  for (std::int64_t unknown : {0LL, 3LL, 12LL, 23LL, 31LL, 41LL, -30LL, 30LL + (1LL << 32)}) {
    EXPECT_EQ(EveryClassCellMaker().Make(unknown), nullptr) << unknown;
  }
}

// Whatever facet count or parameter count its record holds, a cylinder reads back with
// nine parameters and 12 facets; the other parameters come back as stored.
TEST(ShapeCells, ACylinderReadsBackWithNineParametersAndTwelveFacets)
{
  const struct
  {
    std::int32_t count;
    const char* facets;
  } cases[] = {{9, "30"}, {8, "ignored"}, {9, "=A1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.facets);
    CCelCyl saved;
    saved.NbVal = c.count;
    saved.Text[8] = c.facets;
    saved.SetValNum(30.0, 8);
    saved.Text[7] = "2";
    std::ostringstream out;
    DocumentWriter writer(out);
    ASSERT_TRUE(saved.Write(writer));
    ASSERT_TRUE(writer.Finish());

    CCelCyl read;
    std::istringstream in(out.str());
    DocumentReader reader(in);
    ASSERT_TRUE(read.Read(reader));
    EXPECT_EQ(read.NbVal, 9);
    EXPECT_EQ(read.Text[8], "12");
    EXPECT_EQ(read.ValNum[8], 12.0);
    EXPECT_EQ(read.Text[7], "2");
  }
}
