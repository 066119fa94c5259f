#pragma once

#include <cstdint>

// Turns wheel turns given in eighths of a degree (120 a notch; finer steps on some mice and
// touchpads) into whole notches, keeping what is left over for the next turn, so a fine
// wheel moves the view as far as a notched one.
class WheelNotches
{
public:
  struct Notches
  {
    std::int64_t x = 0;
    std::int64_t y = 0;
  };

  static constexpr std::int64_t kEighthsPerNotch = 120;

  Notches Add(std::int64_t eighthsX, std::int64_t eighthsY);

private:
  std::int64_t restX_ = 0;
  std::int64_t restY_ = 0;
};
