#include "view3d/WheelNotches.h"

namespace {

// Whole notches out of rest (toward zero); what is left stays in rest.
std::int64_t TakeNotches(std::int64_t& rest)
{
  const std::int64_t notches = rest / WheelNotches::kEighthsPerNotch;
  rest -= notches * WheelNotches::kEighthsPerNotch;
  return notches;
}

} // namespace

WheelNotches::Notches WheelNotches::Add(std::int64_t eighthsX, std::int64_t eighthsY)
{
  restX_ += eighthsX;
  restY_ += eighthsY;
  return Notches{TakeNotches(restX_), TakeNotches(restY_)};
}
