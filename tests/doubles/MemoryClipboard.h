#pragma once

#include <string>

#include "platform/ClipboardText.h"

// A clipboard of its own, for tests; counts the writes so a test can tell that a command
// left the clipboard alone.
class MemoryClipboard final : public ClipboardText
{
public:
  std::string Text() const override { return text; }
  void SetText(const std::string& utf8) override
  {
    text = utf8;
    ++writes;
  }

  std::string text;
  int writes = 0;
};
