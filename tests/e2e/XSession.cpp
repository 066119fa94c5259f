/*
 * Runs a private Xvfb server with openbox on it for the end-to-end tests. Start checks the tools,
 * learns the display number from a pipe that Xvfb writes, then starts the window manager on that
 * display. Stop, which the destructor also calls, ends the window manager before the server. A
 * failed Start leaves any process it already launched running until Stop.
 */
#include "XSession.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QThread>
#include <unistd.h>

XSession::~XSession()
{
  Stop();
}

bool XSession::Start(QString& whyNot, const QStringList& serverOptions)
{
  for (const char* tool : {"Xvfb", "openbox", "xdotool"}) {
    if (QStandardPaths::findExecutable(tool).isEmpty()) {
      whyNot = QString("%1 is not installed (scripts/test.sh installs it)").arg(tool);
      return false;
    }
  }
  // Xvfb picks a free display itself and writes its number on the descriptor it is given.
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) {
    whyNot = "no pipe for Xvfb's display number";
    return false;
  }
  server_ = std::make_unique<QProcess>();
  server_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  server_->setStandardOutputFile(QProcess::nullDevice());
  const int writeEnd = pipeEnds[1];
  // The modifier runs in the child between fork and exec, so Xvfb finds the pipe's write end on
  // descriptor 3, as -displayfd 3 asks.
  server_->setChildProcessModifier([writeEnd] { dup2(writeEnd, 3); });
  server_->start("Xvfb", QStringList{"-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"} +
                             serverOptions);
  // The parent closes its write end; otherwise readLine would never see end of file if Xvfb died
  // without writing.
  close(pipeEnds[1]);
  QFile numberPipe;
  numberPipe.open(pipeEnds[0], QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
  // readLine blocks until Xvfb writes its number or exits; an exit gives an empty line.
  const QString number = QString::fromLatin1(numberPipe.readLine()).trimmed();
  if (number.isEmpty()) {
    whyNot = "Xvfb did not start";
    return false;
  }
  display_ = ":" + number;

  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("DISPLAY", display_);
  windowManager_ = std::make_unique<QProcess>();
  windowManager_->setProcessEnvironment(environment);
  windowManager_->setStandardOutputFile(QProcess::nullDevice());
  windowManager_->setStandardErrorFile(QProcess::nullDevice());
  windowManager_->start("openbox", {"--sm-disable"});
  if (!windowManager_->waitForStarted(5000)) {
    whyNot = "openbox did not start";
    return false;
  }
  // The window manager is ready once it has claimed the screen; give it a moment.
  QThread::msleep(500);
  return true;
}

void XSession::Stop()
{
  // The window manager goes first, while its server is still there to disconnect from.
  for (std::unique_ptr<QProcess>* process : {&windowManager_, &server_}) {
    if (*process && (*process)->state() != QProcess::NotRunning) {
      (*process)->terminate();
      // It is asked to end, killed if it has not ended within 3 seconds, and the pointer is reset
      // in either case.
      if (!(*process)->waitForFinished(3000)) (*process)->kill();
      (*process)->waitForFinished(1000);
    }
    process->reset();
  }
}
