#include "math3d/X3Quaternion.h"

#include <cmath>

namespace X3Core {

X3Quaternion::X3Quaternion(double w, double x, double y, double z) : X(x), Y(y), Z(z), W(w) {}

void X3Quaternion::Normalize()
{
  const double length = std::sqrt(X * X + Y * Y + Z * Z + W * W);
  if (length > 0) {
    W = W / length;
    X = X / length;
    Y = Y / length;
    Z = Z / length;
  }
}

void X3Quaternion::Multiply(const X3Quaternion& q)
{
  // Every component from the old values: q may be this quaternion.
  const double w = W * q.W - X * q.X - Y * q.Y - Z * q.Z;
  const double x = W * q.X + X * q.W + Y * q.Z - Z * q.Y;
  const double y = W * q.Y - X * q.Z + Y * q.W + Z * q.X;
  const double z = W * q.Z + X * q.Y - Y * q.X + Z * q.W;
  W = w;
  X = x;
  Y = y;
  Z = z;
}

void X3Quaternion::FromEulerRotation(double x, double y, double z, double angle)
{
  const double half = angle * 0.017453292519943 / 2;
  const double s = std::sin(half);
  X = s * x;
  Y = s * y;
  Z = s * z;
  W = std::cos(half);
}

void X3Quaternion::Pitch(double angle)
{
  TurnAboutOwnAxis(1, 0, 0, angle);
}

void X3Quaternion::Yaw(double angle)
{
  TurnAboutOwnAxis(0, 1, 0, angle);
}

void X3Quaternion::Roll(double angle)
{
  TurnAboutOwnAxis(0, 0, 1, angle);
}

void X3Quaternion::TurnAboutOwnAxis(double x, double y, double z, double angle)
{
  X3Quaternion turn;
  turn.FromEulerRotation(x, y, z, angle);
  Multiply(turn);
  Normalize();
}

} // namespace X3Core
