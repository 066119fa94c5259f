#pragma once

#include <string>
#include <vector>

#include "platform/MessageSink.h"

// Keeps every message shown, for tests; install it with ScopedMessageSink.
class RecordingMessageSink final : public MessageSink
{
public:
  void ShowMessage(const std::string& utf8) override { messages.push_back(utf8); }

  std::vector<std::string> messages;
};
