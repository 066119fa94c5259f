#pragma once

#include <functional>
#include <string_view>

// Where the palette's editor goes when a key ends an edit. Rows count from 0; row 0 is
// always a heading, so the editor never goes there.
namespace PaletteNavigation {

enum class Move { None, Forward, Backward };

// Return (character 13) and Enter (character 3) go forward whatever Shift says; Tab
// (character 9) goes forward, or backward with Shift. Any other key is the editor's own.
Move MoveForKey(std::string_view key, bool shift);

// The row to edit next from row, in a list of rowCount rows: the next or previous row,
// stepping over a heading, wrapping from the last row to row 1 and from row 1 to the last.
int TargetRow(int row, int rowCount, Move move, const std::function<bool(int)>& isHeading);

} // namespace PaletteNavigation
