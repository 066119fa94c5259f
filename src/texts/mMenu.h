#pragma once

#include <string>
#include <string_view>

// Menu captions; looked up under "mMenu.<name>". The Cells menu, its new-shape items and
// the Graphics item have no default here: the menu bar is to give them French captions.
#define CUBENOR_MMENU_TEXTS(X)                                                                               \
  X(mFichier, "Fichier")                                                                                     \
  X(mOuvrir, "Ouvrir...")                                                                                    \
  X(mSauvegarder, "Sauvegarder")                                                                             \
  X(mSauvegarderSous, "Sauvegarder Sous...")                                                                 \
  X(mQuitter, "Quitter")                                                                                     \
  X(mApropos, "A propos d'Numerale...")                                                                      \
  X(mEdition, "Edition")                                                                                     \
  X(mAnnuler, "Annuler")                                                                                     \
  X(mCouper, "Couper")                                                                                       \
  X(mCopier, "Copier")                                                                                       \
  X(mColler, "Coller")                                                                                       \
  X(mEffacer, "Effacer")                                                                                     \
  X(mCalcul, "Calcul")                                                                                       \
  X(mOptions, "Options")                                                                                     \
  X(mNouveau, "Nouveau")                                                                                     \
  X(mFermer, "Fermer")                                                                                       \
  X(mCellules, "")                                                                                           \
  X(mNouveauPoint, "")                                                                                       \
  X(mNouvelleLigne, "")                                                                                      \
  X(mNouveauPlan, "")                                                                                        \
  X(mNouveauPave, "")                                                                                        \
  X(mNouveauCylindre, "")                                                                                    \
  X(mEnX, "")                                                                                                \
  X(mEnY, "")                                                                                                \
  X(mEnZ, "")                                                                                                \
  X(mGraphique, "")

namespace mMenu {
#define CUBENOR_DECLARE_TEXT(name, text) std::string name(std::string_view language = {});
CUBENOR_MMENU_TEXTS(CUBENOR_DECLARE_TEXT)
#undef CUBENOR_DECLARE_TEXT
} // namespace mMenu
