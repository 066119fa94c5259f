#pragma once

// While it lives, a fatal toolkit message ends the program with the program's own word on the
// display (GraphicalDisplay::MissingMessage) and status 1. Held around the making of the
// application object only: the one fatal failure there is a platform that could not open
// its display in a way the check before it could not see (a Wayland compositor with no
// toolkit plug-in for it, say), where the toolkit would abort with advice to reinstall.
class DisplayFailureGuard
{
public:
  DisplayFailureGuard();
  ~DisplayFailureGuard();
  DisplayFailureGuard(const DisplayFailureGuard&) = delete;
  DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;
};
