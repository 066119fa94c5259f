/*
 * Holds the whole menu bar as one constant array, checks while compiling that each command has
 * exactly one row, and answers the lookups Menu makes: every row in order, the row of a command,
 * and the caption a row shows. A caption is its text constant's text, or the row's literal
 * fallback when there is no constant or its text is empty.
 */
#include "app/MenuTable.h"

#include <cstdlib>

#include "texts/mMenu.h"

namespace MenuTable {

namespace {

// The captions of the Cells menu, its new-shape items and the Graphics item have no text
// of their own: without one the menu would not show and its commands would be unreachable.
// One row a line, however long: the table reads as the menu bar.
// clang-format off
constexpr Entry kEntries[] = {
    {Kind::Menu, "menuFichier", "", std::nullopt, mMenu::mFichier, "", ""},
    {Kind::Item, "FichierNouveau", "menuFichier", Command::FichierNouveau, mMenu::mNouveau, "", "Ctrl+N"},
    {Kind::Item, "FichierOuvrir", "menuFichier", Command::FichierOuvrir, mMenu::mOuvrir, "", "Ctrl+O"},
    {Kind::Item, "FichierFermer", "menuFichier", Command::FichierFermer, mMenu::mFermer, "", "Ctrl+w"},
    {Kind::Item, "FichierEnregistrer", "menuFichier", Command::FichierEnregistrer, mMenu::mSauvegarder, "", "Ctrl+S"},
    {Kind::Item, "FichierEnregistrerSous", "menuFichier", Command::FichierEnregistrerSous, mMenu::mSauvegarderSous, "", ""},
    {Kind::Quit, "FileQuit", "menuFichier", Command::FileQuit, mMenu::mQuitter, "", "Ctrl+Q"},
    {Kind::Menu, "menuEdition", "", std::nullopt, mMenu::mEdition, "", ""},
    {Kind::Item, "EditUndo", "menuEdition", Command::EditUndo, mMenu::mAnnuler, "", "Ctrl+Z"},
    {Kind::Separator, "UntitledMenu4", "menuEdition", std::nullopt, nullptr, "-", ""},
    {Kind::Item, "EditCut", "menuEdition", Command::EditCut, mMenu::mCouper, "", "Ctrl+X"},
    {Kind::Item, "EditCopy", "menuEdition", Command::EditCopy, mMenu::mCopier, "", "Ctrl+C"},
    {Kind::Item, "EditPaste", "menuEdition", Command::EditPaste, mMenu::mColler, "", "Ctrl+V"},
    {Kind::Item, "EditClear", "menuEdition", Command::EditClear, mMenu::mEffacer, "", ""},
    {Kind::Menu, "menuCellules", "", std::nullopt, mMenu::mCellules, "Cellules", ""},
    {Kind::Item, "CellulesNouveauPoint", "menuCellules", Command::CellulesNouveauPoint, mMenu::mNouveauPoint, "Nouveau point", ""},
    {Kind::Item, "CellulesNouvelleLigne", "menuCellules", Command::CellulesNouvelleLigne, mMenu::mNouvelleLigne, "Nouvelle ligne", ""},
    {Kind::Submenu, "CellulesNouveauPlan", "menuCellules", Command::CellulesNouveauPlan, mMenu::mNouveauPlan, "Nouveau plan", ""},
    {Kind::Item, "NouveauPlanenX", "CellulesNouveauPlan", Command::NouveauPlanenX, mMenu::mEnX, "en X", ""},
    {Kind::Item, "NouveauPlanenY", "CellulesNouveauPlan", Command::NouveauPlanenY, mMenu::mEnY, "en Y", ""},
    {Kind::Item, "NouveauPlanenZ", "CellulesNouveauPlan", Command::NouveauPlanenZ, mMenu::mEnZ, "en Z", ""},
    {Kind::Item, "UntitledMenu7", "CellulesNouveauPlan", std::nullopt, nullptr, "", ""},
    {Kind::Item, "CellulesNouveauCube", "menuCellules", Command::CellulesNouveauCube, mMenu::mNouveauPave, "Nouveau pav\u00e9", ""},
    {Kind::Item, "CellulesNouveauCylindre", "menuCellules", Command::CellulesNouveauCylindre, mMenu::mNouveauCylindre, "Nouveau cylindre", ""},
    {Kind::Separator, "CellulesSepar", "menuCellules", std::nullopt, nullptr, "-", ""},
    {Kind::Item, "CellulesCouper", "menuCellules", Command::CellulesCouper, mMenu::mCouper, "", ""},
    {Kind::Item, "CellulesCopier", "menuCellules", Command::CellulesCopier, mMenu::mCopier, "", ""},
    {Kind::Item, "CellulesColler", "menuCellules", Command::CellulesColler, mMenu::mColler, "", ""},
    {Kind::Item, "CellulesEffacer", "menuCellules", Command::CellulesEffacer, mMenu::mEffacer, "", ""},
    {Kind::Menu, "menuCubenor", "", std::nullopt, nullptr, "Cubenor", ""},
    {Kind::Item, "OptionsCalcul", "menuCubenor", Command::OptionsCalcul, mMenu::mCalcul, "", "Ctrl+K"},
    {Kind::Item, "OptionsGraphique", "menuCubenor", Command::OptionsGraphique, mMenu::mGraphique, "Graphique", "Ctrl+G"},
    {Kind::Separator, "UntitledMenu1", "menuCubenor", std::nullopt, nullptr, "-", ""},
    {Kind::Item, "OptionsOptions", "menuCubenor", Command::OptionsOptions, mMenu::mOptions, "", ""},
    {Kind::About, "AppleAproposdeNumerale", "menuCubenor", Command::AppleAproposdeNumerale, mMenu::mApropos, "", ""},
};
// clang-format on

consteval bool EveryCommandHasOneEntry()
{
  // For each command value from 0 to kCommandCount - 1, counts the rows carrying it; rows with no
  // command never count.
  for (std::size_t command = 0; command < kCommandCount; ++command) {
    int entries = 0;
    for (const Entry& entry : kEntries) {
      if (entry.command && static_cast<std::size_t>(*entry.command) == command) ++entries;
    }
    // Zero rows or two rows both fail: a second row with Command::EditCut would make entries 2
    // here and stop the build.
    if (entries != 1) return false;
  }
  return true;
}
// Menu relies on this to fill every slot of its command array, and EntryOf to reach its return.
static_assert(EveryCommandHasOneEntry(), "every command has exactly one entry in the menu table");

} // namespace

// The span views the static array, so it stays valid for the whole run.
std::span<const Entry> Entries()
{
  return kEntries;
}

const Entry& EntryOf(Command command)
{
  // A linear search over the rows, in table order.
  for (const Entry& entry : kEntries) {
    // Comparing an empty optional with a command is false, so menus, separators and the untitled
    // plane item never match.
    if (entry.command == command) return entry;
  }
  // Every command has an entry (checked above when this file compiles).
  std::abort();
}

std::string Caption(const Entry& entry)
{
  // Rows without a constant, such as the Cubenor menu and the separators, go straight to the
  // fallback: the Cubenor row shows "Cubenor".
  std::string text = entry.caption != nullptr ? entry.caption({}) : std::string();
  // An empty constant text falls back too, so Nouveau plan shows "Nouveau plan" when mNouveauPlan
  // has no text; the untitled plane item has neither, and its caption stays empty.
  return text.empty() ? std::string(entry.fallbackCaption) : text;
}

} // namespace MenuTable
