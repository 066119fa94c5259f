#include "dialogs/PaletteNavigation.h"

namespace PaletteNavigation {

Move MoveForKey(std::string_view key, bool shift)
{
  if (key == "\r" || key == "\x03") return Move::Forward;
  if (key == "\t") return shift ? Move::Backward : Move::Forward;
  return Move::None;
}

int TargetRow(int row, int rowCount, Move move, const std::function<bool(int)>& isHeading)
{
  const int last = rowCount - 1;
  if (move == Move::Forward) {
    if (row >= last) return 1;
    int target = row + 1;
    if (isHeading(target)) ++target;
    // A heading always has a parameter after it; should one ever end the list, wrap.
    return target <= last ? target : 1;
  }
  int target = row - 1;
  if (target >= 0 && isHeading(target)) --target;
  return target < 1 ? last : target;
}

} // namespace PaletteNavigation
