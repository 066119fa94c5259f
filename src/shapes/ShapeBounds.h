#pragma once

struct ValeursMinMax;

// Shapes only ever widen the scene bounds: a field takes a candidate only when the
// candidate lies strictly beyond it, so NaN candidates change nothing.
namespace ShapeBounds {

// The cube of half-size h about (xg, yg, zg); h keeps its sign.
void WidenByCube(ValeursMinMax& bounds, double xg, double yg, double zg, double h);
void WidenByPoint(ValeursMinMax& bounds, double x, double y, double z);

} // namespace ShapeBounds
