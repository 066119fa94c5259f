/*
 * Builds the menu bar in one pass over MenuTable's rows, which are in display order, so each menu
 * or submenu exists before any row naming it as parent. Every action is stored by name, and by
 * command when it has one, so later lookups need no search of the widget tree; only command items
 * raise Chosen when triggered.
 */
#include "app/Menu.h"

#include <QAction>
#include <QMenu>

#include "app/MenuTable.h"

Menu::Menu(QWidget* parent) : QMenuBar(parent)
{
  // Menus built so far, by name; at() throws on a parent not yet built, so the table must list a
  // parent above its children.
  std::map<std::string, QMenu*, std::less<>> menus;
  for (const MenuTable::Entry& entry : MenuTable::Entries()) {
    const QString caption = QString::fromStdString(MenuTable::Caption(entry));
    const std::string name(entry.name);
    // Only top-level menus have an empty parent; separators and items dereference parentMenu, so
    // each needs a parent.
    QMenu* parentMenu = entry.parent.empty() ? nullptr : menus.at(std::string(entry.parent));
    QAction* action = nullptr;
    switch (entry.kind) {
    case MenuTable::Kind::Menu:
    case MenuTable::Kind::Submenu: {
      auto* menu = parentMenu != nullptr ? parentMenu->addMenu(caption) : addMenu(caption);
      menu->setObjectName(QString::fromStdString(name));
      connect(menu, &QMenu::aboutToShow, this, &Menu::AboutToShow);
      menus[name] = menu;
      // A submenu's command is not connected to triggered but is stored below, so SetEnabled on it
      // greys the whole submenu.
      action = menu->menuAction();
      break;
    }
    case MenuTable::Kind::Separator:
      action = parentMenu->addSeparator();
      break;
    case MenuTable::Kind::Item:
    case MenuTable::Kind::Quit:
    case MenuTable::Kind::About:
      action = parentMenu->addAction(caption);
      if (!entry.shortcut.empty())
        action->setShortcut(QKeySequence(QString::fromUtf8(entry.shortcut.data(), entry.shortcut.size())));
      // The roles let a platform move Quit and About to its own application menu.
      if (entry.kind == MenuTable::Kind::Quit) action->setMenuRole(QAction::QuitRole);
      if (entry.kind == MenuTable::Kind::About) action->setMenuRole(QAction::AboutRole);
      if (const std::optional<Command> command = entry.command)
        connect(action, &QAction::triggered, this, [this, command] { emit Chosen(*command); });
      break;
    }
    action->setObjectName(QString::fromStdString(name));
    items_[name] = action;
    // The table's compile-time check gives every command exactly one row, so every slot of
    // commands_ is filled and Item(Command) never returns null.
    if (entry.command) commands_[static_cast<std::size_t>(*entry.command)] = action;
  }
}

QAction* Menu::Item(std::string_view name) const
{
  const auto found = items_.find(name);
  return found != items_.end() ? found->second : nullptr;
}

QAction* Menu::Item(Command command) const
{
  return commands_[static_cast<std::size_t>(command)];
}

void Menu::SetEnabled(Command command, bool enabled)
{
  Item(command)->setEnabled(enabled);
}

void Menu::DisableAllItems()
{
  for (const MenuTable::Entry& entry : MenuTable::Entries()) {
    // Separators and the plane submenu are disabled too; every name is found, since the
    // constructor stored each row.
    if (entry.kind == MenuTable::Kind::Menu || entry.kind == MenuTable::Kind::Quit) continue;
    Item(entry.name)->setEnabled(false);
  }
}
