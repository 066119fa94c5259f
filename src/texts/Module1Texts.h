/*
 * Lists every Module1 text once as X(name, default) pairs. Any two-parameter macro can expand this
 * list, and the declaration below is one such use. Adjacent literals, as in efFichierDejaOuvert,
 * join into one string. Texts holding %1 are filled by the caller with QString::arg, as the save
 * code does with the file name. Names keep their spelling as written, comment12 included, since
 * each becomes a function name.
 */
#pragma once

#include <string>
#include <string_view>

// Texts of the module Module1: the grid's error word, the shape parameter labels
// ("heading,label" opens a group in the characteristics palette) and the dialog texts.
// Each is looked up under "Module1.<name>" with its French default.
#define CUBENOR_MODULE1_TEXTS(X)                                                                             \
  X(kErreur, "erreur")                                                                                       \
  X(Comment01, "Coordonnee du centre de gravite,Xg")                                                         \
  X(Comment02, "Yg")                                                                                         \
  X(Comment03, "Zg")                                                                                         \
  X(Comment04, "Rayon en pixels")                                                                            \
  X(Comment05, "Coordonnees du debut de la ligne,x")                                                         \
  X(Comment06, "y")                                                                                          \
  X(Comment07, "z")                                                                                          \
  X(Comment08, "Coordonnees de la fin de la ligne,x")                                                        \
  X(Comment09, "y")                                                                                          \
  X(Comment10, "z")                                                                                          \
  X(Comment11, "Orientation,R/x")                                                                            \
  X(comment12, "R/y")                                                                                        \
  X(Comment13, "R/z")                                                                                        \
  X(Comment14, "Dimensions,Longueur")                                                                        \
  X(Comment15, "Largeur")                                                                                    \
  X(Comment16, "Dimensions,Longueur / X")                                                                    \
  X(Comment17, "Largeur / Y")                                                                                \
  X(Comment18, "Epaisseur / Z")                                                                              \
  X(Comment19, "Dimensions,Longueur / Y")                                                                    \
  X(Comment20, "Rayon")                                                                                      \
  X(Comment21, "Nb de facettes")                                                                             \
  X(AproposDescription, "Programme de dessin de formes parametriques simples.")                              \
  X(AproposComment, "Réalisé en C++ avec Qt 6 et OpenGL")                                                    \
  X(Aproposname, "Par l'équipe Cubenor")                                                                     \
  X(efEnregistrerModif, "Enregistrer les modifications avant de fermer")                                     \
  X(bNePasEnregistrer, "Ne pas enregistrer")                                                                 \
  X(bEnregistrer, "Enregistrer")                                                                             \
  X(bAnnuler, "Annuler")                                                                                     \
  X(efRemplacerFichier, "Le fichier \u00ab %1 \u00bb existe d\u00e9j\u00e0.\nVoulez-vous le remplacer ?")    \
  X(efFichierDejaOuvert, "Le fichier \u00ab %1 \u00bb est ouvert dans une autre fen\u00eatre.\n"             \
                         "Fermez-la avant d'enregistrer ce document sous ce nom.")

namespace Module1 {
// Each entry becomes a function named after it, such as Module1::efFichierDejaOuvert(). The
// language argument can be left out.
#define CUBENOR_DECLARE_TEXT(name, text) std::string name(std::string_view language = {});
// The helper macro is undefined right after this expansion, so it leaves no name behind for other
// headers.
CUBENOR_MODULE1_TEXTS(CUBENOR_DECLARE_TEXT)
#undef CUBENOR_DECLARE_TEXT
} // namespace Module1
