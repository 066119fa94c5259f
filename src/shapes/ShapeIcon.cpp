#include "shapes/ShapeIcon.h"

#include "platform/DrawContext.h"
#include "texts/Module1Texts.h"

namespace ShapeIcon {

void DrawSegments(DrawContext& g, std::int64_t x1, std::int64_t y1, std::span<const Segment> segments)
{
  const double x = static_cast<double>(x1);
  const double y = static_cast<double>(y1);
  for (const Segment& s : segments)
    g.DrawLine(x + s.a, y + s.b, x + s.c, y + s.d);
}

void DrawErrorWord(DrawContext& g, std::int64_t x1, std::int64_t y1, bool bError)
{
  if (bError) g.DrawText(Module1::kErreur(), static_cast<double>(x1) + 20, static_cast<double>(y1) + 15);
}

void DrawLinesAndError(DrawContext& g, std::int64_t x1, std::int64_t y1, std::span<const Segment> segments,
                       bool bError)
{
  DrawSegments(g, x1, y1, segments);
  DrawErrorWord(g, x1, y1, bError);
}

} // namespace ShapeIcon
