/*
 * Checks the X3Core value types: quaternion turns built from degrees, the Hamilton product,
 * axis-angle construction, normalisation, and the four-float blocks that vectors, colours and
 * lights give out. Multiply works in place with its argument on the right, as i·j = k shows.
 * Rotate uses that to form q·p·q*, so a turn can be checked by the image of a vector rather than
 * only by raw components.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "math3d/X3Light.h"
#include "math3d/X3Quaternion.h"

using X3Core::X3Quaternion;

namespace {

void ExpectQuaternion(const X3Quaternion& q, double w, double x, double y, double z, double tolerance)
{
  EXPECT_NEAR(q.W, w, tolerance);
  EXPECT_NEAR(q.X, x, tolerance);
  EXPECT_NEAR(q.Y, y, tolerance);
  EXPECT_NEAR(q.Z, z, tolerance);
}

// Rotates v by the unit quaternion q (q v q*).
std::array<double, 3> Rotate(const X3Quaternion& q, std::array<double, 3> v)
{
  X3Quaternion p(0, v[0], v[1], v[2]);
  X3Quaternion result = q;
  result.Multiply(p);
  // This is the conjugate of q, which is its inverse when q has unit length.
  result.Multiply(X3Quaternion(q.W, -q.X, -q.Y, -q.Z));
  return {result.X, result.Y, result.Z};
}

} // namespace

TEST(X3Quaternion, PitchAndYawTurnAboutTheSceneAxes)
{
  X3Quaternion q;
  ExpectQuaternion(q, 1, 0, 0, 0, 0);
  q.Pitch(90);
  // A 90° pitch has a half-angle of 45°, so w and x are both cos 45° = √0.5.
  ExpectQuaternion(q, std::sqrt(0.5), std::sqrt(0.5), 0, 0, 1e-12);
  q.Yaw(90);
  ExpectQuaternion(q, 0.5, 0.5, 0.5, 0.5, 1e-13);
  // (0.5,0.5,0.5,0.5) is a turn of 120° about (1,1,1), which takes x to y.
  const auto image = Rotate(q, {1, 0, 0});
  EXPECT_NEAR(image[0], 0, 1e-12);
  EXPECT_NEAR(image[1], 1, 1e-12);
  EXPECT_NEAR(image[2], 0, 1e-12);

  X3Quaternion r;
  r.Roll(90);
  // Roll puts the half-angle sine on z.
  ExpectQuaternion(r, std::sqrt(0.5), 0, 0, std::sqrt(0.5), 1e-12);
}

TEST(X3Quaternion, MultiplyIsTheHamiltonProductReadBeforeWriting)
{
  const X3Quaternion q(0.1, 0.2, -0.3, 0.9);
  X3Quaternion left;
  left.Multiply(q);
  ExpectQuaternion(left, q.W, q.X, q.Y, q.Z, 0);
  X3Quaternion right = q;
  right.Multiply(X3Quaternion());
  ExpectQuaternion(right, q.W, q.X, q.Y, q.Z, 0);

  // Squared in place: every component from the old values.
  X3Quaternion square(1, 2, 3, 4);
  // The object is passed as its own argument, so this matches only if every component is computed
  // from the old values. For example, (1,2,3,4)² = (1−4−9−16, 2·1·2, 2·1·3, 2·1·4) = (−28,4,6,8).
  square.Multiply(square);
  ExpectQuaternion(square, 1 - 4 - 9 - 16, 4, 6, 8, 0);

  X3Quaternion i(0, 1, 0, 0);
  i.Multiply(X3Quaternion(0, 0, 1, 0));
  ExpectQuaternion(i, 0, 0, 0, 1, 0); // i * j = k
}

TEST(X3Quaternion, FromEulerRotationKeepsTheAxisLength)
{
  X3Quaternion q;
  // A half turn about (0,0,2) gives w = cos 90° ≈ 0. The vector part is sin 90° times the axis as
  // given, without scaling the axis to unit length.
  q.FromEulerRotation(0, 0, 2, 180);
  ExpectQuaternion(q, 0, 0, 0, 2, 1e-12);
}

TEST(X3Core, NormalizeLeavesZeroAlone)
{
  X3Quaternion q(0, 0, 0, 0);
  q.Normalize();
  // The zero quaternion stays zero instead of becoming NaN.
  ExpectQuaternion(q, 0, 0, 0, 0, 0);
  X3Quaternion half(1, 1, 1, 1);
  half.Normalize();
  // (1,1,1,1) has length 2.
  ExpectQuaternion(half, 0.5, 0.5, 0.5, 0.5, 0);

  X3Core::X3Vector v(0, 0, 0);
  v.Normalize();
  EXPECT_EQ(v.X, 0);
  EXPECT_EQ(v.Y, 0);
  EXPECT_EQ(v.Z, 0);
  X3Core::X3Vector w(0, 3, 4);
  w.Normalize();
  EXPECT_DOUBLE_EQ(w.Y, 0.6);
  EXPECT_DOUBLE_EQ(w.Z, 0.8);
}

TEST(X3Core, MemoryBlocksHoldFourFloatsInOrder)
{
  // A vector's fourth float is 0. Colours are narrowed from double to float, hence 0.1f and the
  // other float literals.
  EXPECT_EQ(X3Core::X3Vector(1, 2, 3).GetMemoryBlock(), (std::array<float, 4>{1, 2, 3, 0}));
  EXPECT_EQ(X3Core::X3Color(0, 0, 0, 1).GetMemoryBlock(), (std::array<float, 4>{0, 0, 0, 1}));
  EXPECT_EQ(X3Core::X3Color(0.1, 0.2, 0.3, 0.4).GetMemoryBlock(),
            (std::array<float, 4>{0.1f, 0.2f, 0.3f, 0.4f}));
}

TEST(X3Core, LightIsDirectionalWhiteOnBlack)
{
  // The position has w = 0, which makes the light directional. Ambient is opaque black, while
  // diffuse and specular are opaque white.
  const X3Core::X3Light light(0, 0, 1);
  EXPECT_EQ(light.Position.GetMemoryBlock(), (std::array<float, 4>{0, 0, 1, 0}));
  EXPECT_EQ(light.Ambient.GetMemoryBlock(), (std::array<float, 4>{0, 0, 0, 1}));
  EXPECT_EQ(light.Diffuse.GetMemoryBlock(), (std::array<float, 4>{1, 1, 1, 1}));
  EXPECT_EQ(light.Specular.GetMemoryBlock(), (std::array<float, 4>{1, 1, 1, 1}));
}
