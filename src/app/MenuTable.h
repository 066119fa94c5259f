#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/Command.h"

// The whole menu bar as one table, in display order: four menus, their items, the plane
// submenu and its items. Built by one loop (Menu). Each command has exactly one entry; the
// menus, the separators and the plane submenu's empty last item have none.
namespace MenuTable {

enum class Kind { Menu, Item, Separator, Submenu, Quit, About };

struct Entry
{
  Kind kind;
  std::string_view name;
  // The menu or submenu the entry is appended to; empty for a top-level menu.
  std::string_view parent;
  std::optional<Command> command;
  // The caption's text constant, or none for a literal caption.
  std::string (*caption)(std::string_view language);
  // The caption when the constant has no text, or the literal caption.
  std::string_view fallbackCaption;
  // As stored on the item ("Ctrl+N"; "Ctrl+w" is lower case); empty for none.
  std::string_view shortcut;
};

std::span<const Entry> Entries();
// The entry of that command.
const Entry& EntryOf(Command command);

// The caption an entry shows: its constant's text, or the fallback when that text is empty.
std::string Caption(const Entry& entry);

} // namespace MenuTable
