#include "platform/MenuHandlers.h"

#include <algorithm>

void MenuHandlers::Add(std::string itemName, Handler handler)
{
  // A later registration under the same name replaces the earlier one.
  auto same = [&](const Entry& e) { return e.name == itemName; };
  std::erase_if(entries_, same);
  entries_.push_back({std::move(itemName), std::move(handler)});
}

bool MenuHandlers::Has(std::string_view itemName) const
{
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == itemName; });
}

std::optional<bool> MenuHandlers::Run(std::string_view itemName) const
{
  for (const Entry& entry : entries_) {
    // A copy: the handler may close the window that registered it.
    if (entry.name == itemName) return Handler(entry.handler)();
  }
  return std::nullopt;
}

std::vector<std::string> MenuHandlers::Names() const
{
  std::vector<std::string> names;
  for (const Entry& entry : entries_)
    names.push_back(entry.name);
  return names;
}
