#pragma once

#include <QMenuBar>
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "platform/Command.h"
#include "platform/MenuItemStates.h"

class QAction;

// The program's one menu bar, built from the menu table. Every entry is found by its name,
// submenus included, and every command's item by its command; choosing an item raises
// Chosen with its command.
class Menu : public QMenuBar, public MenuItemStates
{
  Q_OBJECT

public:
  explicit Menu(QWidget* parent = nullptr);

  // The entry of that name (the action of a menu or submenu for those), or none.
  QAction* Item(std::string_view name) const;
  QAction* Item(Command command) const;
  void SetEnabled(Command command, bool enabled) override;
  // Every item disabled but Quit; the four top-level menus stay usable.
  void DisableAllItems();

signals:
  void Chosen(Command command);
  // A menu is about to show: its items' states are due.
  void AboutToShow();

private:
  std::map<std::string, QAction*, std::less<>> items_;
  std::array<QAction*, kCommandCount> commands_{};
};
