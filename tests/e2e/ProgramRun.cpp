/*
 * Runs the program under test as a child process. The constructor builds an environment pointing
 * it at the given X display and home, and Start hands that environment to the process and launches
 * it. Kill, which the destructor also runs, ends whatever is still running. Standard output is
 * thrown away; standard error is kept for ErrorOutput.
 */
#include "ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

ProgramRun::ProgramRun(const QString& display, const QString& home)
{
  environment_.insert("DISPLAY", display);
  environment_.insert("QT_QPA_PLATFORM", "xcb");
  environment_.insert("HOME", home);
  environment_.insert("XDG_CONFIG_HOME", home + "/.config");
  const QString runtime = home + "/.runtime";
  QDir().mkpath(runtime);
  // The XDG base directory rules require the runtime directory to be usable by its owner alone, so
  // it is set to owner read, write and search.
  QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  environment_.insert("XDG_RUNTIME_DIR", runtime);
  environment_.insert("LANG", "fr_FR.UTF-8");
  environment_.insert("LC_ALL", "fr_FR.UTF-8");
  // With QT_QPA_PLATFORM set to xcb, dropping WAYLAND_DISPLAY keeps the program on the X server
  // named by DISPLAY.
  environment_.remove("WAYLAND_DISPLAY");
  process_.setWorkingDirectory(home);
  process_.setStandardOutputFile(QProcess::nullDevice());
}

ProgramRun::~ProgramRun()
{
  Kill();
}

void ProgramRun::Start(const QStringList& arguments)
{
  process_.setProcessEnvironment(environment_);
  process_.start(CUBENOR_PROGRAM, arguments);
  process_.waitForStarted(10000);
}

void ProgramRun::StartWithArgumentBytes(const QByteArray& argument)
{
  // A QString argument reaches the program as UTF-8: the shell's printf makes the bytes from
  // octal escapes, and exec leaves the program in the shell's place.
  QString escaped;
  for (const char c : argument) {
    const auto byte = static_cast<unsigned char>(c);
    // printf treats backslash and percent as format characters, so they are escaped too. For
    // example, byte 0xe9 becomes "\351" and a backslash becomes "\134".
    if (byte >= 0x20 && byte < 0x7f && byte != '\\' && byte != '%') {
      escaped += QChar(byte);
    } else {
      escaped += QString("\\%1").arg(byte, 3, 8, QChar('0'));
    }
  }
  process_.start("/bin/sh", {"-c", R"sh(exec "$0" "$(printf "$1")")sh", CUBENOR_PROGRAM, escaped});
  process_.waitForStarted(10000);
}

bool ProgramRun::WaitForExit(int timeoutMs)
{
  // A program that has already ended counts as exited at once, without waiting.
  return process_.state() == QProcess::NotRunning || process_.waitForFinished(timeoutMs);
}

QString ProgramRun::ErrorOutput()
{
  // readAllStandardError drains what is buffered, so earlier output is kept in errors_. Each call
  // returns everything written so far.
  errors_ += QString::fromUtf8(process_.readAllStandardError());
  return errors_;
}

void ProgramRun::Kill()
{
  // Returning early means the destructor does nothing after a normal exit.
  if (process_.state() == QProcess::NotRunning) return;
  process_.kill();
  process_.waitForFinished(5000);
}
