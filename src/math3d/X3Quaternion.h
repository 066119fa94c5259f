#pragma once

namespace X3Core {

// A rotation: the unit quaternion (W, X, Y, Z) turns by 2 * acos(W) about (X, Y, Z).
// Angles are in degrees.
class X3Quaternion
{
public:
  // The identity.
  X3Quaternion() = default;
  // The scalar part comes first.
  X3Quaternion(double w, double x, double y, double z);

  void Normalize();
  // This becomes this * q (q applied first, as a rotation); q may be this quaternion.
  void Multiply(const X3Quaternion& q);
  // The rotation by angle about the axis (x, y, z), which is not normalised.
  void FromEulerRotation(double x, double y, double z, double angle);
  // Turn about the rotation's own X, Y or Z axis (the scene's axes, not the viewer's).
  void Pitch(double angle);
  void Yaw(double angle);
  // Kept with Pitch and Yaw; the view only turns about X and Y, so the program does not call it.
  void Roll(double angle);

  double X = 0;
  double Y = 0;
  double Z = 0;
  double W = 1;

private:
  void TurnAboutOwnAxis(double x, double y, double z, double angle);
};

} // namespace X3Core
