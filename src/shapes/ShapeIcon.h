#pragma once

#include <cstdint>
#include <span>

class DrawContext;

// The grid pictures of the shape cells: lines given as offsets from the cell's
// top-left corner, drawn in whatever colour and pen the sheet's painting left.
namespace ShapeIcon {

struct Segment
{
  double a, b; // from (x1 + a, y1 + b)
  double c, d; // to (x1 + c, y1 + d)
};

void DrawSegments(DrawContext& g, std::int64_t x1, std::int64_t y1, std::span<const Segment> segments);
// "erreur" beside the picture while the cell's last calculation failed.
void DrawErrorWord(DrawContext& g, std::int64_t x1, std::int64_t y1, bool bError);
// A picture made of lines only, then the error word.
void DrawLinesAndError(DrawContext& g, std::int64_t x1, std::int64_t y1, std::span<const Segment> segments,
                       bool bError);

} // namespace ShapeIcon
