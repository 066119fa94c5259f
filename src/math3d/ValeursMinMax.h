#pragma once

// The scene's bounding box. Starts at all zeros, so it always contains the origin;
// every shape widens it to take in its own geometry.
struct ValeursMinMax
{
  // How far from the origin a scene coordinate may lie and still be drawn. OpenGL takes
  // coordinates in single precision and multiplies them through its matrices, where the
  // camera's distance (a few times the scene's extent) and the pans add to them; products
  // of two of them overflow beyond about 1.8e19. This limit keeps every step well inside.
  static constexpr double kDrawingRange = 1e15;

  double xMin = 0;
  double xMax = 0;
  double yMin = 0;
  double yMax = 0;
  double zMin = 0;
  double zMax = 0;

  // A box that holds nothing, not even the origin: one shape's own bounds start there, so
  // that an axis a shape cannot place (NaN) stays empty.
  static ValeursMinMax Nothing();
  // Whether the box holds something on every axis, all of it within kDrawingRange.
  bool IsDrawable() const;
  // Widens this box to take in other.
  void TakeIn(const ValeursMinMax& other);
};
