/*
 * Checks the program's text catalogue against the table kTexts held here: every constant must come
 * in the same order, under the same key, with the same French default, and reading it with either
 * language code tried must give that default. A second test calls the per-group accessors
 * directly, so an accessor tied to the wrong key fails even when the catalogue is right. Adding a
 * constant means adding its pair at the same position in kTexts.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "texts/Module1Texts.h"
#include "texts/TextCatalog.h"
#include "texts/TextFenetre.h"
#include "texts/mMenu.h"

namespace {

// Every text constant, key and French default, as the windows, dialogs and menus show them.
// The two About lines are the program's own credits.
const std::pair<std::string_view, std::string_view> kTexts[] = {
    {"Module1.kErreur", "erreur"},
    {"Module1.Comment01", "Coordonnee du centre de gravite,Xg"},
    {"Module1.Comment02", "Yg"},
    {"Module1.Comment03", "Zg"},
    {"Module1.Comment04", "Rayon en pixels"},
    {"Module1.Comment05", "Coordonnees du debut de la ligne,x"},
    {"Module1.Comment06", "y"},
    {"Module1.Comment07", "z"},
    {"Module1.Comment08", "Coordonnees de la fin de la ligne,x"},
    {"Module1.Comment09", "y"},
    {"Module1.Comment10", "z"},
    {"Module1.Comment11", "Orientation,R/x"},
    {"Module1.comment12", "R/y"},
    {"Module1.Comment13", "R/z"},
    {"Module1.Comment14", "Dimensions,Longueur"},
    {"Module1.Comment15", "Largeur"},
    {"Module1.Comment16", "Dimensions,Longueur / X"},
    {"Module1.Comment17", "Largeur / Y"},
    {"Module1.Comment18", "Epaisseur / Z"},
    {"Module1.Comment19", "Dimensions,Longueur / Y"},
    {"Module1.Comment20", "Rayon"},
    {"Module1.Comment21", "Nb de facettes"},
    {"Module1.AproposDescription", "Programme de dessin de formes parametriques simples."},
    {"Module1.AproposComment", "Réalisé en C++ avec Qt 6 et OpenGL"},
    {"Module1.Aproposname", "Par l'équipe Cubenor"},
    {"Module1.efEnregistrerModif", "Enregistrer les modifications avant de fermer"},
    {"Module1.bNePasEnregistrer", "Ne pas enregistrer"},
    {"Module1.bEnregistrer", "Enregistrer"},
    {"Module1.bAnnuler", "Annuler"},
    {"Module1.efRemplacerFichier",
     "Le fichier \u00ab %1 \u00bb existe d\u00e9j\u00e0.\nVoulez-vous le remplacer ?"},
    {"Module1.efFichierDejaOuvert", "Le fichier \u00ab %1 \u00bb est ouvert dans une autre fen\u00eatre.\n"
                                    "Fermez-la avant d'enregistrer ce document sous ce nom."},
    {"TextFenetre.Tableur", "Tableur"},
    {"TextFenetre.Annuler", "Annuler"},
    {"TextFenetre.AffContSurf", "Affichage du contour des surfaces"},
    {"TextFenetre.Surfaces", "Surfaces"},
    {"TextFenetre.Rien", "Rien"},
    {"TextFenetre.Blanches", "Blanches"},
    {"TextFenetre.SansTitre", "Sans Titre"},
    {"TextFenetre.Graphique", "Graphique"},
    {"TextFenetre.OptionsDocument", "Options Document"},
    {"TextFenetre.Caracteristiques", "Caracteristiques"},
    {"TextFenetre.LargeurColonnes", "Largeur des colonnes"},
    {"TextFenetre.HauteurRangees", "Hauteur des rang\u00e9es"},
    {"mMenu.mFichier", "Fichier"},
    {"mMenu.mOuvrir", "Ouvrir..."},
    {"mMenu.mSauvegarder", "Sauvegarder"},
    {"mMenu.mSauvegarderSous", "Sauvegarder Sous..."},
    {"mMenu.mQuitter", "Quitter"},
    {"mMenu.mApropos", "A propos d'Numerale..."},
    {"mMenu.mEdition", "Edition"},
    {"mMenu.mAnnuler", "Annuler"},
    {"mMenu.mCouper", "Couper"},
    {"mMenu.mCopier", "Copier"},
    {"mMenu.mColler", "Coller"},
    {"mMenu.mEffacer", "Effacer"},
    {"mMenu.mCalcul", "Calcul"},
    {"mMenu.mOptions", "Options"},
    {"mMenu.mNouveau", "Nouveau"},
    {"mMenu.mFermer", "Fermer"},
    {"mMenu.mCellules", ""},
    {"mMenu.mNouveauPoint", ""},
    {"mMenu.mNouvelleLigne", ""},
    {"mMenu.mNouveauPlan", ""},
    {"mMenu.mNouveauPave", ""},
    {"mMenu.mNouveauCylindre", ""},
    {"mMenu.mEnX", ""},
    {"mMenu.mEnY", ""},
    {"mMenu.mEnZ", ""},
    {"mMenu.mGraphique", ""},
};

} // namespace

// Entry i of the catalogue is matched to entry i of kTexts, so a reordering fails as surely as a
// changed text.
TEST(TextConstants, EveryConstantUnderItsKeyWithItsExactDefault)
{
  const auto all = AllTextConstants();
  // Checked first and fatal, so the loop below, which indexes kTexts by the catalogue's positions,
  // never reads past the table.
  ASSERT_EQ(all.size(), std::size(kTexts));
  for (std::size_t i = 0; i < all.size(); ++i) {
    const auto& [key, text] = kTexts[i];
    // Keys compare case by case, so Module1.comment12 with its lower-case c must stay as written.
    EXPECT_EQ(all[i].key, key);
    // The key goes into the failure message, so a wrong default names its constant rather than
    // only an index.
    EXPECT_EQ(all[i].defaultText, text) << key;
    // Every language gets the French text: the program carries no translations.
    EXPECT_EQ(all[i].read(""), text) << key;
    // The extra note tells this read apart from the one above when only one of them fails.
    EXPECT_EQ(all[i].read("en"), text) << key << " in another language";
  }
}

TEST(TextConstants, AccessorsReadTheirOwnTexts)
{
  // é is written as its two UTF-8 bytes, and the literal is split so that the following "es" is
  // not taken as more hex digits of the escape.
  EXPECT_EQ(TextFenetre::HauteurRangees(), "Hauteur des rang\xc3\xa9"
                                           "es");
  // A count in bytes: "Hauteur des rangées" has 19 characters, and é takes two bytes, giving 20.
  EXPECT_EQ(TextFenetre::HauteurRangees().size(), 20u);
  EXPECT_EQ(Module1::comment12(), "R/y");
  EXPECT_EQ(Module1::kErreur(), "erreur");
  EXPECT_EQ(TextFenetre::SansTitre(), "Sans Titre");
  EXPECT_EQ(mMenu::mGraphique(), "");
  // One text, three constants.
  EXPECT_EQ(Module1::bAnnuler(), "Annuler");
  EXPECT_EQ(TextFenetre::Annuler(), "Annuler");
  // Each group answers from its own key, so changing one of these defaults without the others
  // breaks one of the three lines.
  EXPECT_EQ(mMenu::mAnnuler(), "Annuler");
}
