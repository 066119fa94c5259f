#include "platform/DrawPath.h"

void DrawPath::MoveTo(double x, double y)
{
  points_.clear();
  points_.push_back({x, y});
}

void DrawPath::LineTo(double x, double y)
{
  // A line with no starting point starts the outline where it ends.
  points_.push_back({x, y});
}
