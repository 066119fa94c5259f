#pragma once

#include <memory>
#include <string>
#include <sys/types.h>

#include "files/FileDescriptor.h"
#include "platform/FileIdentity.h"

// The running program's end of the hand-over: a socket listening under its name in the
// user's private folder, which only the user may connect to. The name goes with it, unless
// another start has taken it over meanwhile.
class ProgramListener
{
public:
  // Listens at path (nothing there: a stale socket is the caller's to remove); null when it
  // cannot.
  static std::unique_ptr<ProgramListener> Bind(const std::string& path, uid_t user);
  ~ProgramListener();
  ProgramListener(const ProgramListener&) = delete;
  ProgramListener& operator=(const ProgramListener&) = delete;

  // Never blocks: for an event loop to watch.
  int Descriptor() const { return socket_.Get(); }
  const std::string& Path() const { return path_; }
  // The next connection waiting from a process of the user, not blocking; those of other
  // users are closed unanswered. A closed descriptor when none waits.
  FileDescriptor NextConnection();

private:
  ProgramListener(FileDescriptor socket, std::string path, uid_t user, FileIdentity identity);

  FileDescriptor socket_;
  std::string path_;
  uid_t user_;
  FileIdentity identity_;
};
