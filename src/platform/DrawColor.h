#pragma once

// A drawing colour of the 2-D context: red, green and blue levels from 0 to 255.
struct DrawColor
{
  int red = 0;
  int green = 0;
  int blue = 0;

  friend bool operator==(const DrawColor&, const DrawColor&) = default;
};
