#pragma once

#include <QDeadlineTimer>
#include <QThread>
#include <functional>

// Asks done every tenth of a second until it says so or timeoutMs have gone by; what it
// last said. The program under test answers in its own time, from another process.
inline bool WaitFor(const std::function<bool()>& done, int timeoutMs = 10000)
{
  for (QDeadlineTimer deadline(timeoutMs); !deadline.hasExpired(); QThread::msleep(100)) {
    if (done()) return true;
  }
  return done();
}
