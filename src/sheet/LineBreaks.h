#pragma once

#include <string>
#include <string_view>

// A line break in a cell's text: CR, LF, or CR LF as one. The entry field and the palette's
// editor are one-line fields, and the cell clipboard gives each parameter text a line of
// its own, so none of them may hold one: a line break that reaches them (pasted from
// another program, or read from a document made elsewhere) becomes one space, which is
// how a one-line field shows it.
namespace LineBreaks {

// The characters a line break starts with.
inline constexpr std::string_view kStarts = "\r\n";

// The position after the line break at pos; pos itself when none starts there.
std::size_t After(std::string_view text, std::size_t pos);

// text with each line break turned into one space.
std::string ToSpaces(std::string_view text);

} // namespace LineBreaks
