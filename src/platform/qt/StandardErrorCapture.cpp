#include "platform/qt/StandardErrorCapture.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

StandardErrorCapture::StandardErrorCapture()
{
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return;
  // The pipe is read only after the writer is done: a reader that never comes must not hold
  // a writer that fills the pipe, so the write end never blocks.
  fcntl(ends[1], F_SETFL, fcntl(ends[1], F_GETFL) | O_NONBLOCK);
  savedError_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  if (savedError_ < 0 || dup2(ends[1], STDERR_FILENO) < 0) {
    close(ends[0]);
    close(ends[1]);
    if (savedError_ >= 0) close(savedError_);
    savedError_ = -1;
    return;
  }
  readEnd_ = ends[0];
  writeEnd_ = ends[1];
}

StandardErrorCapture::~StandardErrorCapture()
{
  Finish();
}

std::string StandardErrorCapture::Finish()
{
  if (savedError_ < 0) return "";
  dup2(savedError_, STDERR_FILENO);
  close(savedError_);
  close(writeEnd_);
  savedError_ = writeEnd_ = -1;
  // Every write end is closed now: the pipe ends after what was written.
  std::string text;
  char buffer[512];
  while (true) {
    const ssize_t count = read(readEnd_, buffer, sizeof buffer);
    if (count > 0) {
      text.append(buffer, static_cast<std::size_t>(count));
    } else if (count == 0 || errno != EINTR) {
      break;
    }
  }
  close(readEnd_);
  readEnd_ = -1;
  return text;
}
