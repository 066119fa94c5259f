// The sheet window's part in the menu bar: what it answers, what it enables, and the
// Calculate, Graphics, Options and Close commands.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <utility>

#include "dialogs/OptionDoc.h"
#include "platform/MenuItemStates.h"
#include "sheet/CTableau.h"
#include "sheetwindow/CTitreCol.h"
#include "sheetwindow/CTitreRangees.h"
#include "sheetwindow/Fenetre1.h"
#include "sheetwindow/SheetControl.h"
#include "view3d/qt/WindGraph3D.h"

// Each command is bound to a lambda that captures this and hands back its action's result, so the
// table must not outlive the window that filled it.
void Fenetre1::AddMenuHandlers()
{
  handlers_.Add(Command::FichierEnregistrer, [this] { return _FichierEnregistrer_Action(); });
  handlers_.Add(Command::FichierEnregistrerSous, [this] { return _FichierEnregistrerSous_Action(); });
  handlers_.Add(Command::OptionsGraphique, [this] { return _OptionsGraphique_Action(); });
  handlers_.Add(Command::CellulesNouveauPoint, [this] { return _CellulesNouveauPoint_Action(); });
  handlers_.Add(Command::OptionsCalcul, [this] { return _OptionsCalcul_Action(); });
  handlers_.Add(Command::CellulesNouvelleLigne, [this] { return _CellulesNouvelleLigne_Action(); });
  handlers_.Add(Command::NouveauPlanenX, [this] { return _NouveauPlanenX_Action(); });
  handlers_.Add(Command::NouveauPlanenY, [this] { return _NouveauPlanenY_Action(); });
  handlers_.Add(Command::NouveauPlanenZ, [this] { return _NouveauPlanenZ_Action(); });
  handlers_.Add(Command::CellulesNouveauCube, [this] { return _CellulesNouveauCube_Action(); });
  handlers_.Add(Command::CellulesCopier, [this] { return _CellulesCopier_Action(); });
  handlers_.Add(Command::CellulesColler, [this] { return _CellulesColler_Action(); });
  handlers_.Add(Command::CellulesEffacer, [this] { return _CellulesEffacer_Action(); });
  handlers_.Add(Command::CellulesCouper, [this] { return _CellulesCouper_Action(); });
  handlers_.Add(Command::FichierFermer, [this] { return _FichierFermer_Action(); });
  handlers_.Add(Command::OptionsOptions, [this] { return _OptionsOptions_Action(); });
  handlers_.Add(Command::CellulesNouveauCylindre, [this] { return _CellulesNouveauCylindre_Action(); });
}

// Save and Save As are enabled only while the sheet is modified; every other command in the list
// is enabled whenever this window answers, whatever the current cell holds.
void Fenetre1::Event_EnableMenuItems(MenuItemStates& items)
{
  items.SetEnabled(Command::FichierEnregistrer, sheet_->Modif);
  items.SetEnabled(Command::FichierEnregistrerSous, sheet_->Modif);
  for (Command command :
       {Command::FichierFermer, Command::CellulesNouveauPoint, Command::CellulesNouvelleLigne,
        Command::CellulesNouveauPlan, Command::NouveauPlanenX, Command::NouveauPlanenY,
        Command::NouveauPlanenZ, Command::CellulesNouveauCube, Command::CellulesNouveauCylindre,
        Command::OptionsGraphique, Command::OptionsCalcul, Command::OptionsOptions, Command::CellulesCouper,
        Command::CellulesCopier, Command::CellulesColler, Command::CellulesEffacer}) {
    items.SetEnabled(command, true);
  }
}

bool Fenetre1::_OptionsCalcul_Action()
{
  sheet_->Calcul();
  return true;
}

// The min and max scan runs before the 3-D window opens on the same shared sheet, so that window
// starts from values taken from the sheet as it is now.
bool Fenetre1::_OptionsGraphique_Action()
{
  sheet_->ScanMinMax();
  WindGraph3D::Open(sheet_, context_.frame);
  return true;
}

bool Fenetre1::_OptionsOptions_Action()
{
  // Shown first, then filled with this document's settings.
  OptionDoc* dialog = OptionDoc::Instance(context_.frame->window(), context_.services.beeper);
  dialog->show();
  // The target gets a pointer to the sheet that does not own it; sheet_ keeps the sheet alive for
  // as long as this window holds it.
  OptionDocTarget target;
  target.window = this;
  target.sheet = sheet_.get();
  dialog->Init(std::move(target));
  return true;
}

// The strips take the sheet's counts and sizes before anything repaints, so that the labels and
// separators drawn match the grid; the scroll ranges are set last, from the same geometry.
void Fenetre1::FollowSheet()
{
  titreCol_->NbColonnes = sheet_->NbColonnes;
  titreCol_->LargColonnes = sheet_->LargColonnes;
  titreRangees_->NbRangees = sheet_->NbRangees;
  titreRangees_->HautRangees = sheet_->HautRangees;
  RepaintGridAndStrips();
  SetScrollRanges();
}

// repaint draws each widget at once rather than queuing an update, so the grid and both strips
// show the new state before control returns.
void Fenetre1::RepaintGridAndStrips()
{
  tableau_->repaint();
  titreCol_->repaint();
  titreRangees_->repaint();
}

// Closing the subwindow closes the document; a window outside any subwindow is left as it is.
bool Fenetre1::_FichierFermer_Action()
{
  if (QWidget* sub = SubWindow()) sub->close();
  return false;
}
