#pragma once

#include <string>
#include <string_view>

// Held around the making of the application object and the first look at what its platform
// can do, before any window. While it lives, the toolkit's messages are held back, so that
// when the program cannot go on its own word comes first and the toolkit's reasons after it:
// - a fatal toolkit message (a platform that could not open in a way the check before could
//   not see) ends the program with the failure line given, the messages held, the fatal
//   message and status 1, where the toolkit would abort with advice to reinstall;
// - Refuse prints a line and the messages held, for the caller to end the program.
// When the guard goes, the messages held go on to the handler that was there before.
class DisplayFailureGuard
{
public:
  // failureLine ends with a newline.
  explicit DisplayFailureGuard(std::string failureLine);
  ~DisplayFailureGuard();
  DisplayFailureGuard(const DisplayFailureGuard&) = delete;
  DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;

  // line ends with a newline. The messages held are printed, not passed on.
  void Refuse(std::string_view line);
};
