#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

// An X server of the test's own (Xvfb) with a window manager (openbox), so the program runs
// as on a desktop: maximised frame, decorated windows, focus given by the window manager.
// Nothing else draws there, so screenshots and input belong to the program under test.
class XSession
{
public:
  XSession() = default;
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  // Starts the server and the window manager; false with a reason when either cannot start.
  // serverOptions go to Xvfb ("-extension", "GLX" for a server without OpenGL).
  bool Start(QString& whyNot, const QStringList& serverOptions = {});
  void Stop();
  // ":N", for DISPLAY.
  const QString& Display() const { return display_; }

private:
  std::unique_ptr<QProcess> server_;
  std::unique_ptr<QProcess> windowManager_;
  QString display_;
};

// The session the test program runs in (made by its main before any test).
const XSession& TestSession();
