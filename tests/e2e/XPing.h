#pragma once

#include <QString>
#include <cstdint>

struct xcb_connection_t;

// Asks a window's program whether it still answers, the way a window manager does
// (_NET_WM_PING): a program stuck in a loop or a deadlock never answers.
class XPing
{
public:
  explicit XPing(const QString& display);
  ~XPing();
  XPing(const XPing&) = delete;
  XPing& operator=(const XPing&) = delete;

  bool Connected() const { return connection_ != nullptr; }
  // Whether the program of the window (an X window id) answers within timeoutMs.
  bool Answers(std::uint32_t window, int timeoutMs);

private:
  std::uint32_t Atom(const char* name);

  xcb_connection_t* connection_ = nullptr;
  std::uint32_t root_ = 0;
  std::uint32_t serial_ = 0;
};
