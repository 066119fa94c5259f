#pragma once

#include "platform/ClipboardText.h"

// The system clipboard, through the toolkit.
class QtClipboardText final : public ClipboardText
{
public:
  std::string Text() const override;
  void SetText(const std::string& utf8) override;
};
