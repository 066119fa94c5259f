#pragma once

// The system beep, sounded where a value is refused and replaced by its default.
class Beeper
{
public:
  virtual ~Beeper() = default;
  virtual void Beep() = 0;
};
