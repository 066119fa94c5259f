#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CCellule;

// One row of the characteristics palette's list: a group heading or a parameter.
struct PaletteRow
{
  // The index column of a heading row.
  static constexpr std::int32_t kHeading = -1;

  std::string label;
  std::string text;              // the parameter's text; empty for a heading
  std::int32_t index = kHeading; // the parameter's index, or kHeading

  bool IsHeading() const { return index == kHeading; }
};

// The rows that list a shape's parameters in order. A label "heading,label" opens a group:
// a heading row with the text before the first comma comes first, and the parameter shows
// the text between the first comma and the next one (what follows is not shown). A cell
// that is not a shape lists nothing.
std::vector<PaletteRow> ListParameterRows(const CCellule& cell);
