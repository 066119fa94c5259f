#pragma once

#include <string>

// While it lives, what the process writes on its standard error (file descriptor 2) goes into
// a pipe instead, for a library that says why it failed only there. Nothing else may write
// on the error output meanwhile: it would be taken too. When the pipe cannot be made, nothing
// is captured and the error output stays as it was.
class StandardErrorCapture
{
public:
  StandardErrorCapture();
  ~StandardErrorCapture();
  StandardErrorCapture(const StandardErrorCapture&) = delete;
  StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

  // Gives the error output back and returns what was written on it since the capture began.
  // A writer still at work afterwards writes on the real error output.
  std::string Finish();

private:
  int savedError_ = -1;
  int readEnd_ = -1;
  int writeEnd_ = -1;
};
