#pragma once

#include <cstdint>
#include <string>

class DrawContext;

// What the two header strips share: their frame, the cells they visit along their axis, and
// the label of each cell, worked out from its index so that a paint visits only the cells
// that can show, however long the sheet.
namespace HeaderStrip {

// The strip's outline, clockwise from the top-left corner.
void DrawFrame(DrawContext& g, double width, double height);

// The cells (from 1) whose separator or label can fall in a strip extent pixels long: a
// superset within [1, count], first > last when there is none (also for a count or a cell
// size below 1).
struct Cells
{
  std::int64_t first = 1;
  std::int64_t last = 0;
};
Cells VisibleCells(std::int64_t count, std::int64_t size, std::int64_t offset, double extent);

// Column n's label: A..Z, AA..AZ, BA..ZZ, AAA... (letters counting from 1, no zero digit).
std::string ColumnLabel(std::int64_t column);
// Row n's label: n in decimal.
std::string RowLabel(std::int64_t row);

} // namespace HeaderStrip
