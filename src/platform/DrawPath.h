#pragma once

#include <vector>

// A closed vector outline: a move to the first point, then lines to the others.
// Filled or stroked by the drawing context, always as a closed figure.
class DrawPath
{
public:
  struct Point
  {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
  };

  // Starts the outline again at (x, y).
  void MoveTo(double x, double y);
  void LineTo(double x, double y);

  const std::vector<Point>& Points() const { return points_; }
  bool IsEmpty() const { return points_.empty(); }

private:
  std::vector<Point> points_;
};
