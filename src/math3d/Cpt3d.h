#pragma once

// A point or a direction of the scene.
struct Cpt3d
{
  double xx = 0;
  double yy = 0;
  double zz = 0;
};
