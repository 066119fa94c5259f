#pragma once

#include <string>

// The system clipboard's text, UTF-8; an empty or non-text clipboard reads as "".
class ClipboardText
{
public:
  virtual ~ClipboardText() = default;
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& utf8) = 0;
};
