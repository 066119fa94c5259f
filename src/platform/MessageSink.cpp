#include "platform/MessageSink.h"

#include <cstdio>

namespace {

class StderrMessageSink final : public MessageSink
{
public:
  void ShowMessage(const std::string& utf8) override { std::fprintf(stderr, "%s\n", utf8.c_str()); }
};

MessageSink* installed = nullptr;

} // namespace

MessageSink& Messages()
{
  static StderrMessageSink fallback;
  return installed != nullptr ? *installed : fallback;
}

ScopedMessageSink::ScopedMessageSink(MessageSink& sink) : previous_(installed)
{
  installed = &sink;
}

ScopedMessageSink::~ScopedMessageSink()
{
  installed = previous_;
}
