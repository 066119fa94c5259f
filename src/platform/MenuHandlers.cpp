#include "platform/MenuHandlers.h"

#include <algorithm>

void MenuHandlers::Add(Command command, Handler handler)
{
  // A later registration of the same command replaces the earlier one.
  std::erase_if(entries_, [&](const Entry& e) { return e.command == command; });
  entries_.push_back({command, std::move(handler)});
}

bool MenuHandlers::Has(Command command) const
{
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.command == command; });
}

std::optional<bool> MenuHandlers::Run(Command command) const
{
  for (const Entry& entry : entries_) {
    // A copy: the handler may close the window that registered it.
    if (entry.command == command) return Handler(entry.handler)();
  }
  return std::nullopt;
}

std::vector<Command> MenuHandlers::Commands() const
{
  std::vector<Command> commands;
  for (const Entry& entry : entries_)
    commands.push_back(entry.command);
  return commands;
}
