#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/texts/Module1Texts.h"
#include "app/texts/TextCatalog.h"
#include "app/texts/TextFenetre.h"
#include "app/texts/mMenu.h"

TEST(TextConstants, CatalogHoldsEveryConstantOnceWithItsDefault)
{
  const auto all = AllTextConstants();
  EXPECT_EQ(all.size(), 67u);
  std::set<std::string_view> keys;
  for (const TextConstant& text : all) {
    EXPECT_TRUE(keys.insert(text.key).second) << "duplicate key " << text.key;
    EXPECT_EQ(text.read(""), text.defaultText) << text.key;
    EXPECT_EQ(text.read("en"), text.defaultText) << text.key << " in another language";
  }
}

TEST(TextConstants, ExactTextsAndKeys)
{
  struct Case
  {
    std::string key;
    std::string text;
  };
  const Case cases[] = {
      {"Module1.kErreur", "erreur"},
      {"Module1.comment12", "R/y"},
      {"Module1.Comment01", "Coordonnee du centre de gravite,Xg"},
      {"Module1.AproposDescription", "Programme de dessin de formes parametriques simples."},
      {"TextFenetre.SansTitre", "Sans Titre"},
      {"TextFenetre.HauteurRangees", "Hauteur des rang\u00e9es"},
      {"mMenu.mApropos", "A propos d'Numerale..."},
      {"mMenu.mSauvegarderSous", "Sauvegarder Sous..."},
  };
  for (const Case& c : cases) {
    bool found = false;
    for (const TextConstant& text : AllTextConstants()) {
      if (text.key == c.key) {
        found = true;
        EXPECT_EQ(text.read(""), c.text) << c.key;
      }
    }
    EXPECT_TRUE(found) << c.key;
  }
  EXPECT_EQ(TextFenetre::HauteurRangees().size(), 20u);
  EXPECT_EQ(Module1::comment12(), "R/y");
  EXPECT_EQ(Module1::bAnnuler(), TextFenetre::Annuler());
}

TEST(TextConstants, TheTenCellsMenuCaptionsHaveNoDefault)
{
  const std::string empty[] = {mMenu::mCellules(),    mMenu::mNouveauPoint(), mMenu::mNouvelleLigne(),
                               mMenu::mNouveauPlan(), mMenu::mNouveauPave(),  mMenu::mNouveauCylindre(),
                               mMenu::mEnX(),         mMenu::mEnY(),          mMenu::mEnZ(),
                               mMenu::mGraphique()};
  for (const std::string& caption : empty)
    EXPECT_EQ(caption, "");
  int withoutDefault = 0;
  for (const TextConstant& text : AllTextConstants())
    withoutDefault += text.defaultText.empty() ? 1 : 0;
  EXPECT_EQ(withoutDefault, 10);
}
