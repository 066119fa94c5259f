#pragma once

struct ValeursMinMax;

// Shapes only ever widen the scene bounds: a field takes a candidate only when the
// candidate lies strictly beyond it, so NaN candidates change nothing.
namespace ShapeBounds {

// The cube of half-size h about (xg, yg, zg); h keeps its sign.
void WidenByCube(ValeursMinMax& bounds, double xg, double yg, double zg, double h);
void WidenByPoint(ValeursMinMax& bounds, double x, double y, double z);

// The length of (x, y, z). Every render asks it of every shape: plain squares, which
// overflow only far beyond the range the view draws (where the length is infinite).
double Length(double x, double y, double z);
// What CCellule::Reach answers for a shape whose every turn stays within radius of
// (x, y, z): the distance of that point from the origin, plus the radius.
double ReachAbout(double x, double y, double z, double radius);

} // namespace ShapeBounds
