#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/HandOverRequest.h"

// Reads one request (HandOverRequest) as its bytes come in, in pieces of any size, and never
// holds more than the longest request: whatever a process of the user's sends, it cannot make
// the running program keep more.
class HandOverReader
{
public:
  enum class State {
    Incomplete,
    Complete,
    Invalid, // not a request, or bytes after a whole one
  };

  State Feed(std::string_view bytes);
  State Current() const { return state_; }
  // The request, once Complete.
  const std::optional<HandOverRequest>& Request() const { return request_; }

private:
  State Decide();

  std::string received_;
  State state_ = State::Incomplete;
  std::optional<HandOverRequest> request_;
};
