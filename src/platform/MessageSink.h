#pragma once

#include <string>

// Where modal messages go: a message box in the program, a recorder in tests.
class MessageSink
{
public:
  virtual ~MessageSink() = default;
  // Shows one text and returns once the user has dismissed it.
  virtual void ShowMessage(const std::string& utf8) = 0;
};

// The sink in use; without one installed, messages are written to standard error.
MessageSink& Messages();

// Installs a sink for its lifetime; the previous one comes back afterwards.
class ScopedMessageSink
{
public:
  explicit ScopedMessageSink(MessageSink& sink);
  ~ScopedMessageSink();
  ScopedMessageSink(const ScopedMessageSink&) = delete;
  ScopedMessageSink& operator=(const ScopedMessageSink&) = delete;

private:
  MessageSink* previous_;
};
