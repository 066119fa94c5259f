#pragma once

#include <string>
#include <string_view>

// Window titles, page names and labels; looked up under "TextFenetre.<name>".
#define CUBENOR_TEXTFENETRE_TEXTS(X)                                                                         \
  X(Tableur, "Tableur")                                                                                      \
  X(Annuler, "Annuler")                                                                                      \
  X(AffContSurf, "Affichage du contour des surfaces")                                                        \
  X(Surfaces, "Surfaces")                                                                                    \
  X(Rien, "Rien")                                                                                            \
  X(Blanches, "Blanches")                                                                                    \
  X(SansTitre, "Sans Titre")                                                                                 \
  X(Graphique, "Graphique")                                                                                  \
  X(OptionsDocument, "Options Document")                                                                     \
  X(Caracteristiques, "Caracteristiques")                                                                    \
  X(LargeurColonnes, "Largeur des colonnes")                                                                 \
  X(HauteurRangees, "Hauteur des rang\u00e9es")

namespace TextFenetre {
#define CUBENOR_DECLARE_TEXT(name, text) std::string name(std::string_view language = {});
CUBENOR_TEXTFENETRE_TEXTS(CUBENOR_DECLARE_TEXT)
#undef CUBENOR_DECLARE_TEXT
} // namespace TextFenetre
