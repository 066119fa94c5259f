#pragma once

#include <ostream>

#include "platform/Command.h"

// A command in a test's messages: by its place in the enum, which lists the menu bar's
// items in display order.
inline std::ostream& operator<<(std::ostream& out, Command command)
{
  return out << "Command " << static_cast<int>(command);
}
