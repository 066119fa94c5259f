#pragma once

#include <sys/stat.h>

// Sets the process's umask for as long as it lives.
class Umask
{
public:
  explicit Umask(mode_t mask) : saved_(::umask(mask)) {}
  ~Umask() { ::umask(saved_); }
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;

private:
  mode_t saved_;
};
