#pragma once

// The scene's bounding box. Starts at all zeros, so it always contains the origin;
// every shape widens it to take in its own geometry.
struct ValeursMinMax
{
  double xMin = 0;
  double xMax = 0;
  double yMin = 0;
  double yMax = 0;
  double zMin = 0;
  double zMax = 0;
};
