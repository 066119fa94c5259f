#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/Command.h"

// The menu commands one window (or the application) answers, each registered under its
// command. A handler takes nothing and returns whether it handled the command; the menu bar
// then offers a command that was not handled to the application.
class MenuHandlers
{
public:
  using Handler = std::function<bool()>;

  void Add(Command command, Handler handler);
  bool Has(Command command) const;
  // Runs the handler of that command: its result, or none when nothing is registered there.
  std::optional<bool> Run(Command command) const;
  // The commands in the order they were registered.
  std::vector<Command> Commands() const;

private:
  struct Entry
  {
    Command command;
    Handler handler;
  };
  std::vector<Entry> entries_;
};
