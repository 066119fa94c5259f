#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The program under test, started as a user starts it, on the test's X server, with a home
// of its own (preferences in $HOME/.config, documents saved under $HOME) and a French locale.
class ProgramRun
{
public:
  ProgramRun(const QString& display, const QString& home);
  ~ProgramRun();
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  // What the program is started with; change it before Start.
  QProcessEnvironment& Environment() { return environment_; }
  void Start(const QStringList& arguments = {});
  // Starts it with one argument of raw bytes, which need not be UTF-8 (a Latin-1 file name).
  void StartWithArgumentBytes(const QByteArray& argument);
  bool Running() const { return process_.state() != QProcess::NotRunning; }
  // Waits for the program to end; false when it is still running after timeoutMs.
  bool WaitForExit(int timeoutMs);
  int ExitCode() const { return process_.exitCode(); }
  bool Crashed() const { return process_.exitStatus() == QProcess::CrashExit; }
  // What the program wrote on standard error (sanitizer reports land there).
  QString ErrorOutput();
  void Kill();

private:
  QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
  QProcess process_;
  QString errors_;
};
