#include "view3d/WheelNotches.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct Turn
{
  std::int64_t eighthsX;
  std::int64_t eighthsY;
  std::int64_t notchesX;
  std::int64_t notchesY;
};

// Turns one after another on one wheel, with the notches each one gives.
TEST(WheelNotchesTest, GivesWholeNotchesAndKeepsTheRest)
{
  const std::vector<Turn> turns = {
      {0, 120, 0, 1},                    // one notch of a notched wheel
      {0, -360, 0, -3},                  // three at once
      {0, 40, 0, 0},                     // a fine wheel: a third of a notch
      {0, 40, 0, 0},    {0, 40, 0, 1},   // the third third makes a notch
      {0, 100, 0, 0},   {0, -100, 0, 0}, // back where it was: nothing is left over
      {0, 20, 0, 0},                     // so a sixth of a notch is not yet one
      {-130, 0, -1, 0},                  // the horizontal wheel counts apart
      {-110, 0, -1, 0},
  };
  WheelNotches wheel;
  for (std::size_t i = 0; i < turns.size(); ++i) {
    SCOPED_TRACE(i);
    const WheelNotches::Notches notches = wheel.Add(turns[i].eighthsX, turns[i].eighthsY);
    EXPECT_EQ(notches.x, turns[i].notchesX);
    EXPECT_EQ(notches.y, turns[i].notchesY);
  }
}

} // namespace
