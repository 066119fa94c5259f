#pragma once

#include "platform/Beeper.h"

// Counts beeps instead of sounding them, for tests.
class CountingBeeper final : public Beeper
{
public:
  void Beep() override { ++beeps; }
  int beeps = 0;
};
