#pragma once

#include "files/FileDescriptor.h"
#include "platform/HandOverReader.h"

// One start's connection to the running program, read as its bytes come without ever waiting
// for them: a start that connects and sends nothing, or too much, never holds the program up.
class HandOverConnection
{
public:
  enum class State {
    Waiting, // more to come
    Taken,   // the request is whole and answered
    Dropped, // closed, not a request, or the start no longer waits for the answer
  };

  // socket: connected and not blocking.
  explicit HandOverConnection(FileDescriptor socket) : socket_(std::move(socket)) {}

  int Descriptor() const { return socket_.Get(); }
  // Reads what has come; once the request is whole, answers it. Taken only when the answer
  // went out: a start that gave up waiting runs on its own, and the request is not carried
  // out twice.
  State ReadAvailable();
  // Once Taken.
  const HandOverRequest& Request() const { return *reader_.Request(); }

private:
  FileDescriptor socket_;
  HandOverReader reader_;
};
