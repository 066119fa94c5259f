/*
 * Checks the menu commands of a sheet window: which commands it registers and in what order, which
 * ones report themselves handled, which menu items it enables, what the new-shape, Calculate and
 * Options commands do to the sheet, and how the Options dialog behaves. Every window comes from
 * `Fenetre1::Create` on the scripted test context. The palette and the Options dialog are reached
 * through that context rather than through the window, so a test can see what a command left in
 * them. Messages shown to the user land in the recording sink, and beeps are counted by the
 * scripted beeper.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <memory>
#include <string>
#include <vector>

#include "CommandPrinting.h"
#include "WindowTestContext.h"
#include "dialogs/OptionDoc.h"
#include "dialogs/caracteristics.h"
#include "doubles/RecordingMenuItemStates.h"
#include "doubles/RecordingMessageSink.h"
#include "shapes/EveryClassCellMaker.h"
#include "sheet/CCelNum.h"
#include "sheet/CCelText.h"
#include "sheet/CTableau.h"
#include "sheetwindow/CTitreCol.h"
#include "sheetwindow/CTitreRangees.h"
#include "sheetwindow/Fenetre1.h"
#include "sheetwindow/SheetControl.h"

namespace {

// Members are built in the order they are declared, so the message sink is installed before the
// test context and any window exists, and it is removed only after they are destroyed.
class SheetWindowCommands : public testing::Test
{
protected:
  Fenetre1* Open() { return Fenetre1::Create(test.Context()); }

  // Dereferences whatever palette the context reports as open, so it is only called after
  // something has opened the palette.
  caracteristics& Palette() { return *test.palettes.OpenPalette(); }

  // The parameter rows the palette lists (heading rows hold -1 as their index).
  int PaletteParameterRows()
  {
    // Column 2 of each palette row holds the parameter's index. Rows whose index is "-1", or that
    // have no item in that column, are not counted.
    QTableWidget* list = Palette().ListeCaract();
    int rows = 0;
    for (int r = 0; r < list->rowCount(); ++r) {
      const QTableWidgetItem* index = list->item(r, 2);
      if (index != nullptr && index->text() != "-1") ++rows;
    }
    return rows;
  }

  // Gets the single Options dialog through `OptionDoc::Instance`. The beeper it is given counts
  // the values the dialog rejects.
  OptionDoc& Options() { return *OptionDoc::Instance(&test.frame, test.platform.beeper); }

  RecordingMessageSink messages;
  ScopedMessageSink sink{messages};
  WindowTestContext test;
};

// A new-shape menu command, the cell type it creates and the number of parameters (`NbVal`) that
// cell starts with.
struct NewShapeCommand
{
  Command item;
  std::int32_t type;
  std::int32_t parameters;
};

const NewShapeCommand kNewShapeCommands[] = {
    {Command::CellulesNouveauPoint, TypeCellule::Point, 4},
    {Command::CellulesNouvelleLigne, TypeCellule::Ligne, 6},
    {Command::NouveauPlanenX, TypeCellule::PlanX, 8},
    {Command::NouveauPlanenY, TypeCellule::PlanY, 8},
    {Command::NouveauPlanenZ, TypeCellule::PlanZ, 8},
    {Command::CellulesNouveauCube, TypeCellule::Cube, 9},
    {Command::CellulesNouveauCylindre, TypeCellule::Cylindre, 9},
};

// There are seventeen commands here. `CellulesNouveauPlan` is enabled in the menu but has no
// handler, and `OptionsGraphique` comes third, between the save items and the point.
TEST_F(SheetWindowCommands, RegistersSeventeenHandlersInOrder)
{
  Fenetre1* window = Open();
  EXPECT_EQ(window->MenuCommands().Commands(),
            (std::vector<Command>{
                Command::FichierEnregistrer, Command::FichierEnregistrerSous, Command::OptionsGraphique,
                Command::CellulesNouveauPoint, Command::OptionsCalcul, Command::CellulesNouvelleLigne,
                Command::NouveauPlanenX, Command::NouveauPlanenY, Command::NouveauPlanenZ,
                Command::CellulesNouveauCube, Command::CellulesCopier, Command::CellulesColler,
                Command::CellulesEffacer, Command::CellulesCouper, Command::FichierFermer,
                Command::OptionsOptions, Command::CellulesNouveauCylindre}));
}

// Only Calculate, Graphics and Options tell the menu bar they handled the command. Each
// runs on a window of its own; Graphics shows an OpenGL view and is run where there is a
// display (test_sheetwindow_gl).
TEST_F(SheetWindowCommands, OnlyCalculateAndOptionsReportTheCommandHandled)
{
  // Sixteen cases: every registered command except Graphics, with the value `Run` is expected to
  // return.
  const struct
  {
    Command item;
    bool handled;
  } cases[] = {
      {Command::FichierEnregistrer, false},    {Command::FichierEnregistrerSous, false},
      {Command::CellulesNouveauPoint, false},  {Command::OptionsCalcul, true},
      {Command::CellulesNouvelleLigne, false}, {Command::NouveauPlanenX, false},
      {Command::NouveauPlanenY, false},        {Command::NouveauPlanenZ, false},
      {Command::CellulesNouveauCube, false},   {Command::CellulesCopier, false},
      {Command::CellulesColler, false},        {Command::CellulesEffacer, false},
      {Command::CellulesCouper, false},        {Command::FichierFermer, false},
      {Command::OptionsOptions, true},         {Command::CellulesNouveauCylindre, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    // A fresh window for each case, because Close ends the window it runs on and other commands
    // change the sheet.
    Fenetre1* window = Open();
    EXPECT_EQ(window->MenuCommands().Run(c.item), c.handled);
    // Options leaves its dialog shown. Hiding it keeps the next case from starting with the dialog
    // already visible.
    Options().hide();
  }
}

TEST_F(SheetWindowCommands, EnablesTheSaveItemsOnlyWhileModified)
{
  Fenetre1* window = Open();
  // Sixteen items stay enabled whatever the modified flag is. With the two save items, that makes
  // the 18 states checked below.
  const Command always[] = {
      Command::FichierFermer,       Command::CellulesNouveauPoint, Command::CellulesNouvelleLigne,
      Command::CellulesNouveauPlan, Command::NouveauPlanenX,       Command::NouveauPlanenY,
      Command::NouveauPlanenZ,      Command::CellulesNouveauCube,  Command::CellulesNouveauCylindre,
      Command::OptionsGraphique,    Command::OptionsCalcul,        Command::OptionsOptions,
      Command::CellulesCouper,      Command::CellulesCopier,       Command::CellulesColler,
      Command::CellulesEffacer};
  // Going false, true, false checks that the save items also turn off again after having been on.
  for (bool modified : {false, true, false}) {
    SCOPED_TRACE(modified);
    window->Tableau().Modif = modified;
    RecordingMenuItemStates items;
    window->Event_EnableMenuItems(items);
    EXPECT_EQ(items.states.size(), 18u) << "the window touches no other item";
    EXPECT_EQ(items.Enabled(Command::FichierEnregistrer), modified);
    EXPECT_EQ(items.Enabled(Command::FichierEnregistrerSous), modified);
    for (Command item : always)
      EXPECT_TRUE(items.Enabled(item)) << item;
  }
}

// Every new-shape command on an empty cell, a label and a shape of its own class with its
// parameters changed: a fresh shape with its defaults takes the cell, calculated on its own,
// and the palette lists its parameters.
TEST_F(SheetWindowCommands, NewShapeReplacesTheCurrentCell)
{
  // Type 0 leaves the cell empty. -1 means a cell of the command's own class, with its first
  // parameter changed to "7", so the test can tell its text from the new defaults.
  const struct
  {
    const char* what;
    std::int32_t type; // of the cell there before; 0 for none
  } before[] = {{"empty", 0}, {"label", TypeCellule::Texte}, {"same shape", -1}};
  for (const NewShapeCommand& command : kNewShapeCommands) {
    for (const auto& b : before) {
      SCOPED_TRACE(testing::Message() << command.item << " on " << b.what);
      Fenetre1* window = Open();
      CTableau& sheet = window->Tableau();
      sheet.xCell = 3;
      sheet.yCell = 5;
      std::shared_ptr<CCellule> old;
      if (b.type == TypeCellule::Texte) {
        old = std::make_shared<CCelText>();
        old->SetNom("Titre");
      } else if (b.type == -1) {
        old = EveryClassCellMaker().Make(command.type);
        old->SetTEXT("7", 0);
      }
      // `Data.Store` takes the row first: (5, 3) is column 3, row 5, the current cell set above.
      // In the empty case a null pointer is stored.
      sheet.Data.Store(5, 3, old);
      window->SelCellule(3, 5);
      // The sheet's calculated flag is set beforehand, so the check below shows that the command
      // clears it.
      sheet.bCalcul = true;

      EXPECT_EQ(window->MenuCommands().Run(command.item), false);
      const std::shared_ptr<CCellule>& cell = sheet.Data.At(5, 3);
      ASSERT_NE(cell, nullptr);
      EXPECT_NE(cell, old);
      EXPECT_EQ(cell->GetType(), command.type);
      EXPECT_EQ(cell->NbVal, command.parameters);
      EXPECT_EQ(cell->GetText(0), "0") << "the default, not the replaced shape's text";
      EXPECT_TRUE(cell->bCalcul) << "the new cell is calculated";
      EXPECT_FALSE(cell->bError);
      EXPECT_TRUE(sheet.Modif);
      EXPECT_FALSE(sheet.bCalcul) << "the sheet as a whole is not";
      EXPECT_EQ(sheet.xCell, 3);
      EXPECT_EQ(sheet.yCell, 5);
      EXPECT_TRUE(window->Saisie()->text().isEmpty());
      EXPECT_EQ(Palette().myCell, cell);
      EXPECT_EQ(Palette().pTableau, window->Sheet());
      EXPECT_EQ(PaletteParameterRows(), command.parameters);
      // `myCellule` holds the new cell only when the command made a point.
      EXPECT_EQ(window->myCellule == cell, command.type == TypeCellule::Point)
          << "only a point is kept there";
      EXPECT_TRUE(messages.messages.empty()) << "the defaults always calculate";
    }
  }
}

// A current cell outside the grid (none, or a click past its last column or row) takes no
// shape: nothing is stored, selected or calculated, and no message shows.
TEST_F(SheetWindowCommands, NewShapeOutsideTheGridStoresNothing)
{
  // A new sheet has 50 columns and 200 rows. Column 51 and row 201 lie just past the grid; zero
  // and -1 lie before it.
  const struct
  {
    std::int64_t column;
    std::int64_t row;
  } places[] = {{0, 1}, {1, 0}, {0, 0}, {51, 1}, {1, 201}, {-1, 3}};
  for (const NewShapeCommand& command : kNewShapeCommands) {
    for (const auto& at : places) {
      SCOPED_TRACE(testing::Message() << command.item << " at " << at.column << ", " << at.row);
      Fenetre1* window = Open();
      CTableau& sheet = window->Tableau();
      // Empties the palette first, so a null `pTableau` afterwards shows that no cell was
      // selected.
      Palette().GetCell(nullptr, nullptr);
      sheet.xCell = at.column;
      sheet.yCell = at.row;
      EXPECT_EQ(window->MenuCommands().Run(command.item), false);
      int cells = 0;
      sheet.Data.ForEachCell(
          [&cells](std::int64_t, std::int64_t, const std::shared_ptr<CCellule>&) { ++cells; });
      EXPECT_EQ(cells, 0);
      EXPECT_FALSE(sheet.Modif);
      EXPECT_EQ(Palette().pTableau, nullptr) << "nothing was selected";
      EXPECT_TRUE(messages.messages.empty());
      // The point command still sets `myCellule` when there is no place to store the point.
      EXPECT_EQ(window->myCellule != nullptr, command.type == TypeCellule::Point);
    }
  }
}

// Calculate does not commit the entry field and leaves the modified flag as it was.
TEST_F(SheetWindowCommands, CalculateLeavesTheEntryFieldAndTheModifiedFlag)
{
  for (bool modified : {false, true}) {
    SCOPED_TRACE(modified);
    Fenetre1* window = Open();
    CTableau& sheet = window->Tableau();
    // The formula "=2+3" is stored but not calculated. After Calculate its value must be 5, while
    // the typed "42" stays in the field.
    auto formula = std::make_shared<CCelNum>();
    formula->SetTEXT("=2+3", 0);
    sheet.Data.Store(2, 2, formula);
    sheet.Modif = modified;
    window->Saisie()->setText("42");

    EXPECT_EQ(window->MenuCommands().Run(Command::OptionsCalcul), true);
    EXPECT_EQ(sheet.Modif, modified);
    EXPECT_TRUE(sheet.bCalcul);
    EXPECT_EQ(formula->GetValNum(0), 5);
    EXPECT_EQ(window->Saisie()->text(), "42");
    EXPECT_EQ(sheet.Data.At(1, 1), nullptr) << "the typed text stays uncommitted";
    EXPECT_TRUE(messages.messages.empty());
  }
}

// Options shows the one dialog loaded with the settings of the window it came from.
TEST_F(SheetWindowCommands, OptionsShowsTheDialogWithThisDocumentsSettings)
{
  Fenetre1* first = Open();
  Fenetre1* second = Open();
  // Only the second window's settings change, and they are changed directly on its sheet. The
  // first window keeps the new-sheet values, 80 and 20, with outline and white surfaces on.
  second->Tableau().LargColonnes = 150;
  second->Tableau().HautRangees = 30;
  second->Tableau().AffContour = 0;
  second->Tableau().AffSurface = 0;

  EXPECT_EQ(first->MenuCommands().Run(Command::OptionsOptions), true);
  OptionDoc& dialog = Options();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.tfLargColonnes()->text(), "80");
  EXPECT_EQ(dialog.tfHautRangees()->text(), "20");
  EXPECT_TRUE(dialog.AffContour()->isChecked());
  EXPECT_TRUE(dialog.SurfBlanches()->isChecked());
  dialog.ButtonAnnuler()->click();

  // An `AffSurface` of 0 shows as the "no surface" choice, which is checked below.
  EXPECT_EQ(second->MenuCommands().Run(Command::OptionsOptions), true);
  EXPECT_EQ(&Options(), &dialog) << "one dialog for every window";
  EXPECT_EQ(dialog.tfLargColonnes()->text(), "150");
  EXPECT_EQ(dialog.tfHautRangees()->text(), "30");
  EXPECT_FALSE(dialog.AffContour()->isChecked());
  EXPECT_TRUE(dialog.SurfRien()->isChecked());
  // OK marks only the second sheet modified, since it was the last window handed to the dialog.
  dialog.ButtonOK()->click();
  EXPECT_FALSE(first->Tableau().Modif) << "OK writes to the window it was last given";
  EXPECT_TRUE(second->Tableau().Modif);
}

// OK writes the sizes into the sheet and both strips and fits the scroll bars to the new
// grid, so every cell can still be reached and the view stays within the grid.
TEST_F(SheetWindowCommands, OptionsOkResizesTheGridAndItsScrollBars)
{
  Fenetre1* window = Open();
  CTableau& sheet = window->Tableau();
  // 50 columns and 200 rows, on a grid control of w by h.
  const int w = window->TableauControl()->width();
  const int h = window->TableauControl()->height();
  ASSERT_GT(50 * 20, w) << "the narrowest grid below is still wider than the control";
  // Scrolling fully right puts the view at the right end, so each case shows what a resize does to
  // a view that sits at the edge.
  window->ScrollBarHori()->setValue(window->ScrollBarHori()->maximum());
  ASSERT_EQ(sheet.Xpos, 50 * 80 - w);

  // Width 300 raises the maximum to 15000 - w and leaves the value at 4000 - w. Width 20 lowers
  // the maximum to 1000 - w, and the value is clamped to it. Width 5 and height 5 are rejected and
  // bring back 80 and 20, while the value 1000 - w is still in range.
  const struct
  {
    const char* width;
    const char* height;
    int horizontalMaximum;
    int horizontalValue;
    int verticalMaximum;
  } cases[] = {
      {"300", "100", 50 * 300 - w, 50 * 80 - w, 200 * 100 - h},
      {"20", "10", 50 * 20 - w, 50 * 20 - w, 200 * 10 - h},
      {"5", "5", 50 * 80 - w, 50 * 20 - w, 200 * 20 - h},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.width) + " x " + c.height);
    window->MenuCommands().Run(Command::OptionsOptions);
    Options().tfLargColonnes()->setText(c.width);
    Options().tfHautRangees()->setText(c.height);
    Options().ButtonOK()->click();
    // The sizes are read back from the sheet, because a rejected entry does not land as typed.
    const std::int64_t width = sheet.LargColonnes;
    const std::int64_t height = sheet.HautRangees;
    EXPECT_EQ(window->TitreCol()->LargColonnes, width);
    EXPECT_EQ(window->TitreRangees()->HautRangees, height);
    EXPECT_EQ(window->ScrollBarHori()->maximum(), c.horizontalMaximum);
    EXPECT_EQ(window->ScrollBarVert()->maximum(), c.verticalMaximum);
    EXPECT_EQ(window->ScrollBarHori()->value(), c.horizontalValue);
    EXPECT_EQ(sheet.Xpos, c.horizontalValue) << "the sheet, the strip and the bar agree";
    EXPECT_EQ(window->TitreCol()->Xpos, c.horizontalValue);
    EXPECT_EQ(sheet.NbColonnes, 50);
    EXPECT_EQ(sheet.NbRangees, 200);
    EXPECT_TRUE(sheet.Modif);
  }
  // One beep for each field set to 5 in the last case.
  EXPECT_EQ(test.platform.beeper.beeps, 2) << "5 is below both ranges";
}

// The dialog may outlive the window it was opened for: OK then writes nowhere.
TEST_F(SheetWindowCommands, OptionsOkAfterTheWindowClosedDoesNothing)
{
  Fenetre1* window = Open();
  // The `QPointer` nulls itself when the window is deleted, and the `weak_ptr` expires once
  // nothing keeps the sheet.
  QPointer<Fenetre1> watch(window);
  std::weak_ptr<CTableau> sheet = window->Sheet();
  window->MenuCommands().Run(Command::OptionsOptions);
  // "abc" is not a valid width. The lack of a beep after OK shows that nothing was checked or
  // written.
  Options().tfLargColonnes()->setText("abc");
  EXPECT_EQ(window->MenuCommands().Run(Command::FichierFermer), false);
  // Runs the pending deferred deletions so that the closed window is really destroyed before OK is
  // clicked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(watch.isNull());
  EXPECT_TRUE(sheet.expired()) << "the dialog does not keep the sheet";

  Options().ButtonOK()->click();
  EXPECT_FALSE(Options().isVisible());
  EXPECT_EQ(test.platform.beeper.beeps, 0);
}

} // namespace
