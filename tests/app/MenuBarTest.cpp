#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QString>
#include <algorithm>
#include <set>
#include <string_view>

#include "app/Menu.h"
#include "app/MenuTable.h"

namespace {

struct Row
{
  const char* name;
  const char* caption;
  const char* shortcut;
};

} // namespace

TEST(MenuBar, FourMenusInOrderWithTheirCaptionsAndShortcuts)
{
  Menu bar;
  const QList<QAction*> menus = bar.actions();
  ASSERT_EQ(menus.size(), 4);
  const char* const titles[] = {"Fichier", "Edition", "Cellules", "Cubenor"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(menus[i]->text(), QString::fromUtf8(titles[i]));

  const Row items[] = {
      {"FichierNouveau", "Nouveau", "Ctrl+N"},
      {"FichierOuvrir", "Ouvrir...", "Ctrl+O"},
      {"FichierFermer", "Fermer", "Ctrl+W"},
      {"FichierEnregistrer", "Sauvegarder", "Ctrl+S"},
      {"FichierEnregistrerSous", "Sauvegarder Sous...", ""},
      {"FileQuit", "Quitter", "Ctrl+Q"},
      {"EditUndo", "Annuler", "Ctrl+Z"},
      {"EditCut", "Couper", "Ctrl+X"},
      {"EditCopy", "Copier", "Ctrl+C"},
      {"EditPaste", "Coller", "Ctrl+V"},
      {"EditClear", "Effacer", ""},
      {"CellulesNouveauPoint", "Nouveau point", ""},
      {"CellulesNouvelleLigne", "Nouvelle ligne", ""},
      {"CellulesNouveauPlan", "Nouveau plan", ""},
      {"NouveauPlanenX", "en X", ""},
      {"NouveauPlanenY", "en Y", ""},
      {"NouveauPlanenZ", "en Z", ""},
      {"CellulesNouveauCube", "Nouveau pav\u00e9", ""},
      {"CellulesNouveauCylindre", "Nouveau cylindre", ""},
      {"CellulesCouper", "Couper", ""},
      {"CellulesCopier", "Copier", ""},
      {"CellulesColler", "Coller", ""},
      {"CellulesEffacer", "Effacer", ""},
      {"OptionsCalcul", "Calcul", "Ctrl+K"},
      {"OptionsGraphique", "Graphique", "Ctrl+G"},
      {"OptionsOptions", "Options", ""},
      {"AppleAproposdeNumerale", "A propos d'Numerale...", ""},
  };
  for (const Row& row : items) {
    SCOPED_TRACE(row.name);
    QAction* item = bar.Item(row.name);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QString::fromUtf8(row.caption));
    EXPECT_EQ(item->shortcut(), QKeySequence(QString::fromUtf8(row.shortcut)));
    EXPECT_TRUE(item->isVisible());
  }
}

// The close item's key is stored in lower case and still means Ctrl+W; the plane submenu
// is the Cells menu's third entry and its items are found by name like any other.
TEST(MenuBar, TableAndSubmenuLookup)
{
  const auto entries = MenuTable::Entries();
  const auto close = std::find_if(entries.begin(), entries.end(),
                                  [](const MenuTable::Entry& e) { return e.name == "FichierFermer"; });
  ASSERT_NE(close, entries.end());
  EXPECT_EQ(close->shortcut, "Ctrl+w");

  Menu bar;
  QMenu* cells = bar.actions().at(2)->menu();
  ASSERT_NE(cells, nullptr);
  QAction* third = cells->actions().at(2);
  EXPECT_EQ(third, bar.Item("CellulesNouveauPlan"));
  ASSERT_NE(third->menu(), nullptr);
  const QList<QAction*> planes = third->menu()->actions();
  ASSERT_EQ(planes.size(), 4);
  EXPECT_EQ(planes[0], bar.Item("NouveauPlanenX"));
  EXPECT_EQ(planes[2], bar.Item("NouveauPlanenZ"));
  EXPECT_EQ(planes[3], bar.Item("UntitledMenu7"));
  EXPECT_TRUE(planes[3]->text().isEmpty());
  EXPECT_EQ(bar.Item("NoSuchItem"), nullptr);

  // Every name is unique in the whole bar.
  std::set<std::string_view> names;
  for (const MenuTable::Entry& entry : entries) EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
}

TEST(MenuBar, DisablingAllLeavesQuitAndTheMenusThemselves)
{
  Menu bar;
  bar.DisableAllItems();
  for (const MenuTable::Entry& entry : MenuTable::Entries()) {
    const bool stays = entry.kind == MenuTable::Kind::Menu || entry.name == "FileQuit";
    EXPECT_EQ(bar.Item(entry.name)->isEnabled(), stays) << entry.name;
  }
}
