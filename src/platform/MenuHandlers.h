#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The menu commands one window (or the application) answers, each registered under the name
// of its menu item. A handler takes nothing and returns whether it handled the command; the
// menu bar then offers a command that was not handled to the application.
class MenuHandlers
{
public:
  using Handler = std::function<bool()>;

  void Add(std::string itemName, Handler handler);
  bool Has(std::string_view itemName) const;
  // Runs the handler of that item: its result, or none when nothing is registered there.
  std::optional<bool> Run(std::string_view itemName) const;
  // The item names in the order they were registered.
  std::vector<std::string> Names() const;

private:
  struct Entry
  {
    std::string name;
    Handler handler;
  };
  std::vector<Entry> entries_;
};
