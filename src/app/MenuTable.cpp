#include "app/MenuTable.h"

#include "texts/mMenu.h"

namespace MenuTable {

namespace {

// The captions of the Cells menu, its new-shape items and the Graphics item have no text
// of their own: without one the menu would not show and its commands would be unreachable.
constexpr Entry kEntries[] = {
    {Kind::Menu, "menuFichier", "", mMenu::mFichier, "", ""},
    {Kind::Item, "FichierNouveau", "menuFichier", mMenu::mNouveau, "", "Ctrl+N"},
    {Kind::Item, "FichierOuvrir", "menuFichier", mMenu::mOuvrir, "", "Ctrl+O"},
    {Kind::Item, "FichierFermer", "menuFichier", mMenu::mFermer, "", "Ctrl+w"},
    {Kind::Item, "FichierEnregistrer", "menuFichier", mMenu::mSauvegarder, "", "Ctrl+S"},
    {Kind::Item, "FichierEnregistrerSous", "menuFichier", mMenu::mSauvegarderSous, "", ""},
    {Kind::Quit, "FileQuit", "menuFichier", mMenu::mQuitter, "", "Ctrl+Q"},
    {Kind::Menu, "menuEdition", "", mMenu::mEdition, "", ""},
    {Kind::Item, "EditUndo", "menuEdition", mMenu::mAnnuler, "", "Ctrl+Z"},
    {Kind::Separator, "UntitledMenu4", "menuEdition", nullptr, "-", ""},
    {Kind::Item, "EditCut", "menuEdition", mMenu::mCouper, "", "Ctrl+X"},
    {Kind::Item, "EditCopy", "menuEdition", mMenu::mCopier, "", "Ctrl+C"},
    {Kind::Item, "EditPaste", "menuEdition", mMenu::mColler, "", "Ctrl+V"},
    {Kind::Item, "EditClear", "menuEdition", mMenu::mEffacer, "", ""},
    {Kind::Menu, "menuCellules", "", mMenu::mCellules, "Cellules", ""},
    {Kind::Item, "CellulesNouveauPoint", "menuCellules", mMenu::mNouveauPoint, "Nouveau point", ""},
    {Kind::Item, "CellulesNouvelleLigne", "menuCellules", mMenu::mNouvelleLigne, "Nouvelle ligne", ""},
    {Kind::Submenu, "CellulesNouveauPlan", "menuCellules", mMenu::mNouveauPlan, "Nouveau plan", ""},
    {Kind::Item, "NouveauPlanenX", "CellulesNouveauPlan", mMenu::mEnX, "en X", ""},
    {Kind::Item, "NouveauPlanenY", "CellulesNouveauPlan", mMenu::mEnY, "en Y", ""},
    {Kind::Item, "NouveauPlanenZ", "CellulesNouveauPlan", mMenu::mEnZ, "en Z", ""},
    {Kind::Item, "UntitledMenu7", "CellulesNouveauPlan", nullptr, "", ""},
    {Kind::Item, "CellulesNouveauCube", "menuCellules", mMenu::mNouveauPave, "Nouveau pav\u00e9", ""},
    {Kind::Item, "CellulesNouveauCylindre", "menuCellules", mMenu::mNouveauCylindre, "Nouveau cylindre", ""},
    {Kind::Separator, "CellulesSepar", "menuCellules", nullptr, "-", ""},
    {Kind::Item, "CellulesCouper", "menuCellules", mMenu::mCouper, "", ""},
    {Kind::Item, "CellulesCopier", "menuCellules", mMenu::mCopier, "", ""},
    {Kind::Item, "CellulesColler", "menuCellules", mMenu::mColler, "", ""},
    {Kind::Item, "CellulesEffacer", "menuCellules", mMenu::mEffacer, "", ""},
    {Kind::Menu, "menuCubenor", "", nullptr, "Cubenor", ""},
    {Kind::Item, "OptionsCalcul", "menuCubenor", mMenu::mCalcul, "", "Ctrl+K"},
    {Kind::Item, "OptionsGraphique", "menuCubenor", mMenu::mGraphique, "Graphique", "Ctrl+G"},
    {Kind::Separator, "UntitledMenu1", "menuCubenor", nullptr, "-", ""},
    {Kind::Item, "OptionsOptions", "menuCubenor", mMenu::mOptions, "", ""},
    {Kind::About, "AppleAproposdeNumerale", "menuCubenor", mMenu::mApropos, "", ""},
};

} // namespace

std::span<const Entry> Entries()
{
  return kEntries;
}

std::string Caption(const Entry& entry)
{
  std::string text = entry.caption != nullptr ? entry.caption({}) : std::string();
  return text.empty() ? std::string(entry.fallbackCaption) : text;
}

} // namespace MenuTable
