/*
 * Checks the menu bar that Menu builds against MenuTable. It covers the four top menus and their
 * order, each item's caption and shortcut, the place of the plane submenu and its unnamed fourth
 * item, one table entry per command, the command each item raises, and which items stay enabled
 * after DisableAllItems. Items are looked up both by Command and by object name, and the tests
 * expect both lookups to return the same action.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QString>
#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

#include "CommandPrinting.h"
#include "app/Menu.h"
#include "app/MenuTable.h"

namespace {

// One expected item: its command, its caption as UTF-8 text, and its shortcut text, where an empty
// string stands for no shortcut, since QKeySequence of an empty string is empty.
struct Row
{
  Command command;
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
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(menus[i]->text(), QString::fromUtf8(titles[i]));

  const Row items[] = {
      {Command::FichierNouveau, "Nouveau", "Ctrl+N"},
      {Command::FichierOuvrir, "Ouvrir...", "Ctrl+O"},
      {Command::FichierFermer, "Fermer", "Ctrl+W"},
      {Command::FichierEnregistrer, "Sauvegarder", "Ctrl+S"},
      {Command::FichierEnregistrerSous, "Sauvegarder Sous...", ""},
      {Command::FileQuit, "Quitter", "Ctrl+Q"},
      {Command::EditUndo, "Annuler", "Ctrl+Z"},
      {Command::EditCut, "Couper", "Ctrl+X"},
      {Command::EditCopy, "Copier", "Ctrl+C"},
      {Command::EditPaste, "Coller", "Ctrl+V"},
      {Command::EditClear, "Effacer", ""},
      {Command::CellulesNouveauPoint, "Nouveau point", ""},
      {Command::CellulesNouvelleLigne, "Nouvelle ligne", ""},
      {Command::CellulesNouveauPlan, "Nouveau plan", ""},
      {Command::NouveauPlanenX, "en X", ""},
      {Command::NouveauPlanenY, "en Y", ""},
      {Command::NouveauPlanenZ, "en Z", ""},
      {Command::CellulesNouveauCube, "Nouveau pav\u00e9", ""},
      {Command::CellulesNouveauCylindre, "Nouveau cylindre", ""},
      {Command::CellulesCouper, "Couper", ""},
      {Command::CellulesCopier, "Copier", ""},
      {Command::CellulesColler, "Coller", ""},
      {Command::CellulesEffacer, "Effacer", ""},
      {Command::OptionsCalcul, "Calcul", "Ctrl+K"},
      {Command::OptionsGraphique, "Graphique", "Ctrl+G"},
      {Command::OptionsOptions, "Options", ""},
      {Command::AppleAproposdeNumerale, "A propos d'Numerale...", ""},
  };
  for (const Row& row : items) {
    // SCOPED_TRACE puts the entry's name into any failure below, so a wrong caption points
    // straight at its row.
    SCOPED_TRACE(MenuTable::EntryOf(row.command).name);
    QAction* item = bar.Item(row.command);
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
  // The table keeps the shortcut text as written; QKeySequence is what reads "Ctrl+w" as the
  // Ctrl+W the first test expects.
  EXPECT_EQ(MenuTable::EntryOf(Command::FichierFermer).shortcut, "Ctrl+w");

  Menu bar;
  QMenu* cells = bar.actions().at(2)->menu();
  ASSERT_NE(cells, nullptr);
  QAction* third = cells->actions().at(2);
  EXPECT_EQ(third, bar.Item(Command::CellulesNouveauPlan));
  ASSERT_NE(third->menu(), nullptr);
  const QList<QAction*> planes = third->menu()->actions();
  ASSERT_EQ(planes.size(), 4);
  EXPECT_EQ(planes[0], bar.Item(Command::NouveauPlanenX));
  EXPECT_EQ(planes[2], bar.Item(Command::NouveauPlanenZ));
  // The fourth plane item has no command, only the name UntitledMenu7 and empty text. Lookup by
  // name still finds it, and an unknown name returns null.
  EXPECT_EQ(planes[3], bar.Item("UntitledMenu7"));
  EXPECT_TRUE(planes[3]->text().isEmpty());
  EXPECT_EQ(bar.Item("NoSuchItem"), nullptr);

  // Every name is unique in the whole bar.
  std::set<std::string_view> names;
  // insert returns false in .second when the name is already in the set, and the message then
  // names the duplicate.
  for (const MenuTable::Entry& entry : entries)
    EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
}

// The bar is the table: every command has one entry, and its item, found by the command or by
// the entry's name, shows the entry's caption and shortcut and raises that command.
TEST(MenuBar, EveryCommandIsTheItemOfItsOneEntry)
{
  Menu bar;
  std::vector<Command> chosen;
  QObject::connect(&bar, &Menu::Chosen, [&chosen](Command command) { chosen.push_back(command); });
  const auto entries = MenuTable::Entries();
  // Commands are cast from 0 up to kCommandCount - 1, so the loop reaches every command only if
  // the enum's values run from zero without gaps.
  for (std::size_t c = 0; c < kCommandCount; ++c) {
    const auto command = static_cast<Command>(c);
    // A count of 0 or of 2 stops the checks for this command and prints the command.
    ASSERT_EQ(std::count_if(entries.begin(), entries.end(),
                            [&](const MenuTable::Entry& e) { return e.command == command; }),
              1)
        << command;
    const MenuTable::Entry& entry = MenuTable::EntryOf(command);
    SCOPED_TRACE(entry.name);
    QAction* item = bar.Item(command);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item, bar.Item(entry.name));
    EXPECT_EQ(item->objectName().toStdString(), entry.name);
    EXPECT_EQ(item->text().toStdString(), MenuTable::Caption(entry));
    EXPECT_EQ(item->shortcut(),
              QKeySequence(QString::fromUtf8(entry.shortcut.data(), entry.shortcut.size())));
    // An item that opens a submenu, as the plane item does, is skipped before the trigger check.
    if (item->menu() != nullptr) continue;
    // chosen is cleared and the item enabled before each trigger, so exactly one Chosen signal
    // carrying this command is expected.
    chosen.clear();
    item->setEnabled(true);
    item->trigger();
    EXPECT_EQ(chosen, std::vector<Command>{command});
  }
}

TEST(MenuBar, DisablingAllLeavesQuitAndTheMenusThemselves)
{
  Menu bar;
  bar.DisableAllItems();
  for (const MenuTable::Entry& entry : MenuTable::Entries()) {
    // Only entries of kind Menu and the Quit command stay enabled; every other entry must be
    // disabled.
    const bool stays = entry.kind == MenuTable::Kind::Menu || entry.command == Command::FileQuit;
    EXPECT_EQ(bar.Item(entry.name)->isEnabled(), stays) << entry.name;
  }
}
