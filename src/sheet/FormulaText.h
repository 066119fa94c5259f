#pragma once

#include <cstdint>
#include <string_view>

// How a formula text is cut into bracket groups and function calls, before any operand
// is read (FormulaForms reads the rest).
namespace FormulaText {

// Brackets and calls nest at most this deep; a deeper text fails rather than exhausting
// the stack.
inline constexpr int kMaxNesting = 100;

// The inside of a bracket group, pos just after its opening bracket, up to its closing
// bracket or the end of s; pos ends past that bracket.
std::string_view ReadGroup(std::string_view s, std::int64_t& pos);
// A function call, pos on its name: the name, the opening bracket and the argument, up to
// the closing bracket or the end of s; pos ends past that bracket. A closing bracket
// before any opening one takes the depth below 0, and the call runs on.
std::string_view ReadCall(std::string_view s, std::int64_t& pos);

} // namespace FormulaText
