#pragma once

#include <cstddef>

// Every item of the menu bar that a window or the application answers or enables, named as
// the item it stands for. The menu table gives each one its item, caption, shortcut and
// menu; an item a window names that the bar does not have cannot be written.
enum class Command {
  FichierNouveau,
  FichierOuvrir,
  FichierFermer,
  FichierEnregistrer,
  FichierEnregistrerSous,
  FileQuit,
  EditUndo,
  EditCut,
  EditCopy,
  EditPaste,
  EditClear,
  CellulesNouveauPoint,
  CellulesNouvelleLigne,
  // The plane submenu: enabled with the sheet window's commands, never run itself.
  CellulesNouveauPlan,
  NouveauPlanenX,
  NouveauPlanenY,
  NouveauPlanenZ,
  CellulesNouveauCube,
  CellulesNouveauCylindre,
  CellulesCouper,
  CellulesCopier,
  CellulesColler,
  CellulesEffacer,
  OptionsCalcul,
  OptionsGraphique,
  OptionsOptions,
  AppleAproposdeNumerale,
};

// How many commands there are: one more than the last one above.
inline constexpr std::size_t kCommandCount = static_cast<std::size_t>(Command::AppleAproposdeNumerale) + 1;
