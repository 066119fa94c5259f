#pragma once

#include "platform/MessageSink.h"

// The program's message sink: a modal message box with the text alone, the application's
// name as its title and one OK button.
class QtMessageSink final : public MessageSink
{
public:
  void ShowMessage(const std::string& utf8) override;
};
