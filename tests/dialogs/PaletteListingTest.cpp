#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTableWidget>
#include <functional>
#include <vector>

#include "PaletteTestSupport.h"
#include "TestOutput.h"
#include "dialogs/PaletteRows.h"
#include "shapes/CCelCube.h"
#include "shapes/CCelCyl.h"
#include "shapes/CCelLigne.h"
#include "shapes/CCelPlanX.h"
#include "shapes/CCelPlanY.h"
#include "shapes/CCelPlanZ.h"
#include "shapes/CCelPt.h"
#include "sheet/CCelNum.h"
#include "sheet/CCelText.h"

namespace {

struct ListedShape
{
  const char* name;
  std::function<std::shared_ptr<CCellule>()> make;
  // Label and index column of every row, in order; headings carry "-1".
  std::vector<std::pair<const char*, const char*>> rows;
};

const std::vector<std::pair<const char*, const char*>> kCentre = {
    {"Coordonnee du centre de gravite", "-1"}, {"Xg", "0"}, {"Yg", "1"}, {"Zg", "2"}};
const std::vector<std::pair<const char*, const char*>> kOrientation = {
    {"Orientation", "-1"}, {"R/x", "3"}, {"R/y", "4"}, {"R/z", "5"}};

std::vector<std::pair<const char*, const char*>>
Join(std::initializer_list<std::vector<std::pair<const char*, const char*>>> parts)
{
  std::vector<std::pair<const char*, const char*>> rows;
  for (const auto& part : parts)
    rows.insert(rows.end(), part.begin(), part.end());
  return rows;
}

const ListedShape kShapes[] = {
    {"point", [] { return std::make_shared<CCelPt>(); }, Join({kCentre, {{"Rayon en pixels", "3"}}})},
    {"line",
     [] { return std::make_shared<CCelLigne>(); },
     {{"Coordonnees du debut de la ligne", "-1"},
      {"x", "0"},
      {"y", "1"},
      {"z", "2"},
      {"Coordonnees de la fin de la ligne", "-1"},
      {"x", "3"},
      {"y", "4"},
      {"z", "5"}}},
    {"rectangle X", [] { return std::make_shared<CCelPlanX>(); },
     Join({kCentre, kOrientation, {{"Dimensions", "-1"}, {"Longueur", "6"}, {"Largeur", "7"}}})},
    {"rectangle Y", [] { return std::make_shared<CCelPlanY>(); },
     Join({kCentre, kOrientation, {{"Dimensions", "-1"}, {"Longueur", "6"}, {"Largeur", "7"}}})},
    {"rectangle Z", [] { return std::make_shared<CCelPlanZ>(); },
     Join({kCentre, kOrientation, {{"Dimensions", "-1"}, {"Longueur", "6"}, {"Largeur", "7"}}})},
    {"box", [] { return std::make_shared<CCelCube>(); },
     Join({kCentre,
           kOrientation,
           {{"Dimensions", "-1"}, {"Longueur / X", "6"}, {"Largeur / Y", "7"}, {"Epaisseur / Z", "8"}}})},
    {"cylinder", [] { return std::make_shared<CCelCyl>(); },
     Join({kCentre,
           kOrientation,
           {{"Dimensions", "-1"}, {"Longueur / Y", "6"}, {"Rayon", "7"}, {"Nb de facettes", "8"}}})},
};

using PaletteListing = PaletteTest;

} // namespace

// Every shape lists its parameters under bold headings, with their own texts; a heading's
// text cell is empty and, like every label and index cell, not editable.
TEST_F(PaletteListing, ListsEveryShapeUnderItsHeadings)
{
  for (const ListedShape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    std::shared_ptr<CCellule> cell = shape.make();
    for (std::int32_t j = 0; j < cell->NbVal; ++j)
      cell->Text[static_cast<std::size_t>(j)] = "p" + std::to_string(j);
    auto sheet = SheetWith(cell);
    palette->GetCell(cell, sheet);

    QTableWidget& list = *palette->ListeCaract();
    ASSERT_EQ(list.rowCount(), static_cast<int>(shape.rows.size()));
    for (int r = 0; r < list.rowCount(); ++r) {
      SCOPED_TRACE(r);
      const auto& [label, index] = shape.rows[static_cast<std::size_t>(r)];
      const bool heading = std::string(index) == "-1";
      EXPECT_EQ(ListText(*palette, r, 0), label);
      EXPECT_EQ(ListText(*palette, r, 1), heading ? "" : "p" + std::string(index));
      EXPECT_EQ(ListText(*palette, r, 2), index);
      EXPECT_EQ(list.item(r, 0)->font().bold(), heading);
      EXPECT_EQ((list.item(r, 1)->flags() & Qt::ItemIsEditable) != 0, !heading);
      EXPECT_FALSE(list.item(r, 0)->flags() & Qt::ItemIsEditable);
      EXPECT_FALSE(list.item(r, 2)->flags() & Qt::ItemIsEditable);
    }
    EXPECT_EQ(palette->myCell, cell);
    EXPECT_EQ(palette->pTableau, sheet);
  }
}

// A point whose class labels its first two parameters otherwise.
class RelabelledPoint : public CCelPt
{
public:
  ParameterLabels Commentaire() const override
  {
    static const std::vector<std::string> labels = {"Centre,X,en pixels", "Y,", "", "", ""};
    return labels;
  }
};

// A label with two commas: the heading before the first, the label between the two.
TEST(PaletteRows, ShowsOnlyTheFieldBetweenTheFirstTwoCommas)
{
  RelabelledPoint point;
  const std::vector<PaletteRow> rows = ListParameterRows(point);
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0].label, "Centre");
  EXPECT_TRUE(rows[0].IsHeading());
  EXPECT_EQ(rows[1].label, "X");
  EXPECT_EQ(rows[1].index, 0);
  EXPECT_EQ(rows[2].label, "Y");
  EXPECT_TRUE(rows[2].IsHeading());
  EXPECT_EQ(rows[3].label, "");
  EXPECT_EQ(rows[3].index, 1);
}

// Text, number and empty cells list nothing, yet the palette keeps their sheet; no
// selection, shape or not, counts as a change of the document.
TEST_F(PaletteListing, OtherCellsListNothingAndSelectingChangesNothing)
{
  auto box = std::make_shared<CCelCube>();
  auto sheet = SheetWith(box);
  auto text = std::make_shared<CCelText>();
  text->Nom = "titre";
  auto number = std::make_shared<CCelNum>();
  number->Text[0] = "12";
  const std::shared_ptr<CCellule> others[] = {text, number, nullptr};
  for (const std::shared_ptr<CCellule>& other : others) {
    palette->GetCell(box, sheet);
    ASSERT_EQ(palette->ListeCaract()->rowCount(), 12);
    palette->GetCell(other, sheet);
    EXPECT_EQ(palette->ListeCaract()->rowCount(), 0);
    EXPECT_EQ(palette->myCell, other);
    EXPECT_EQ(palette->pTableau, sheet);
  }
  EXPECT_FALSE(sheet->Modif);
  EXPECT_TRUE(sheet->bCalcul);
  EXPECT_EQ(box->Text[6], "10");
}

// The window as it opens: its title, the frame of the preferences, the list one pixel
// outside the top-left corner and following the window's size, the label column 200
// pixels wide, the text column taking the rest, the index column hidden, no header.
TEST_F(PaletteListing, OpensAsAToolWindowWithItsListFillingIt)
{
  EXPECT_EQ(palette->windowTitle(), "Caracteristiques");
  EXPECT_TRUE(palette->isVisible());
  EXPECT_TRUE(palette->windowFlags() & Qt::Tool);
  EXPECT_EQ(palette->parentWidget(), &test.frame);
  // Placed by its outer frame, title bar included; sized by its content.
  EXPECT_EQ(QRect(palette->pos(), palette->size()), QRect(440, 50, 300, 418));
  EXPECT_EQ(palette->ListeCaract()->rowCount(), 0);
  EXPECT_EQ(palette->myCell, nullptr);
  EXPECT_EQ(palette->pTableau, nullptr);

  palette->resize(360, 300);
  QTableWidget& list = *palette->ListeCaract();
  EXPECT_EQ(list.geometry(), QRect(-1, -1, 360, 300));
  auto box = std::make_shared<CCelCube>();
  palette->GetCell(box, SheetWith(box));
  EXPECT_EQ(list.columnWidth(0), 200);
  EXPECT_EQ(list.columnWidth(0) + list.columnWidth(1), list.viewport()->width());
  EXPECT_TRUE(list.isColumnHidden(2));
  EXPECT_TRUE(list.horizontalHeader()->isHidden());
  EXPECT_TRUE(list.verticalHeader()->isHidden());
  EXPECT_TRUE(list.showGrid());
  EXPECT_EQ(list.selectionMode(), QAbstractItemView::SingleSelection);
  EXPECT_EQ(list.selectionBehavior(), QAbstractItemView::SelectRows);
}

// Pictures of the palette for a person to look at: a box and a point.
TEST_F(PaletteListing, Pictures)
{
  auto box = std::make_shared<CCelCube>();
  auto sheet = SheetWith(box);
  palette->GetCell(box, sheet);
  SaveTestPicture(*palette, "palette-box");
  auto point = std::make_shared<CCelPt>();
  point->Text[0] = "=A1+2.5";
  sheet->Data.Store(2, 1, point);
  palette->GetCell(point, sheet);
  SaveTestPicture(*palette, "palette-point");
  // The picture is of the point, its formula as typed.
  EXPECT_FALSE(palette->ListeCaract()->findItems("=A1+2.5", Qt::MatchExactly).isEmpty());
}
