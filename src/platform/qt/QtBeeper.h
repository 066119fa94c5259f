#pragma once

#include "platform/Beeper.h"

// The toolkit's system beep.
class QtBeeper final : public Beeper
{
public:
  void Beep() override;
};
