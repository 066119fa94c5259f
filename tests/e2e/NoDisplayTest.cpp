#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "ProgramRun.h"
#include "XDriver.h"
#include "XSession.h"

namespace {

// A display number with no X server behind it.
QString DisplayWithNoServer()
{
  int number = 199;
  while (QFile::exists(QString("/tmp/.X11-unix/X%1").arg(number)) ||
         QFile::exists(QString("/tmp/.X%1-lock").arg(number)))
    ++number;
  return QString(":%1").arg(number);
}

// An X server of the test's own, with no window manager: one that lets in only the clients
// that show its cookie, which the program is not given, or one that is stopped once
// started, so that it takes connections and never answers.
class PrivateXServer
{
public:
  ~PrivateXServer()
  {
    Continue();
    server_.terminate();
    if (!server_.waitForFinished(3000)) server_.kill();
    server_.waitForFinished(1000);
  }

  // The server's display, or none when it could not be started.
  std::optional<QString> Start(const QString& folder, bool withCookie)
  {
    QStringList authority;
    if (withCookie) {
      const QString cookies = folder + "/server-cookies";
      QProcess xauth;
      xauth.setStandardErrorFile(QProcess::nullDevice());
      xauth.start("xauth", {"-f", cookies, "add", ":0", ".", "0123456789abcdef0123456789abcdef"});
      if (!xauth.waitForFinished(10000) || xauth.exitCode() != 0) return std::nullopt;
      authority = {"-auth", cookies};
    }
    server_.setStandardOutputFile(QProcess::nullDevice());
    server_.setStandardErrorFile(QProcess::nullDevice());
    // Xvfb writes the number it picked once it listens.
    const QString numberFile = folder + (withCookie ? "/refusing-number" : "/stopped-number");
    server_.start(
        "sh", QStringList{"-c", "exec Xvfb -displayfd 3 -nolisten tcp -screen 0 320x240x24 \"$@\" 3>\"$0\"",
                          numberFile} +
                  authority);
    for (int i = 0; i < 100 && server_.state() != QProcess::NotRunning; ++i) {
      QFile file(numberFile);
      if (file.open(QIODevice::ReadOnly)) {
        const QString number = QString::fromLatin1(file.readLine()).trimmed();
        if (!number.isEmpty()) return ":" + number;
      }
      server_.waitForFinished(100);
    }
    return std::nullopt;
  }

  // The shell gave its place to the server: its process is the server's.
  void Stop() { kill(static_cast<pid_t>(server_.processId()), SIGSTOP); }
  void Continue()
  {
    if (server_.processId() > 0) kill(static_cast<pid_t>(server_.processId()), SIGCONT);
  }

private:
  QProcess server_;
};

// A socket that takes connections and says nothing: a compositor as far as the check
// before the toolkit can tell, with no toolkit plug-in to talk to it.
class SilentSocket
{
public:
  explicit SilentSocket(const QString& path) : socket_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
  {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (socket_ < 0 || static_cast<std::size_t>(name.size()) >= sizeof(address.sun_path)) return;
    std::copy(name.begin(), name.end(), address.sun_path);
    listening_ = bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
                 listen(socket_, 4) == 0;
  }
  ~SilentSocket()
  {
    if (socket_ >= 0) close(socket_);
  }
  SilentSocket(const SilentSocket&) = delete;
  SilentSocket& operator=(const SilentSocket&) = delete;

  bool Listening() const { return listening_; }

private:
  int socket_;
  bool listening_ = false;
};

} // namespace

// Whatever keeps the windows from showing, the program says what failed for the platform
// asked, in its own words first and a server's or the toolkit's after, and ends with status 1
// before any window, where the toolkit would abort with advice to reinstall, crash, or wait
// for ever.
TEST(EndToEnd, WhereItsWindowsCannotShowItSaysWhyAndEndsWithStatusOne)
{
  QTemporaryDir home;
  PrivateXServer refusing;
  const std::optional<QString> refusingDisplay = refusing.Start(home.path(), true);
  ASSERT_TRUE(refusingDisplay) << "Xvfb with an authority file did not start";
  PrivateXServer stopped;
  const std::optional<QString> stoppedDisplay = stopped.Start(home.path(), false);
  ASSERT_TRUE(stoppedDisplay) << "Xvfb did not start";
  stopped.Stop();
  // In the runtime folder the program is given.
  ASSERT_TRUE(QDir().mkpath(home.path() + "/.runtime"));
  SilentSocket compositor(home.path() + "/.runtime/wayland-silent");
  ASSERT_TRUE(compositor.Listening());
  const QString working = TestSession().Display();
  const QString noServer = DisplayWithNoServer();
  const struct
  {
    const char* what;
    std::optional<QString> display;
    std::optional<QString> waylandDisplay;
    std::optional<QString> platform; // the toolkit's own choice when none
    QStringList arguments;
    QStringList inOrder; // what the error output holds, in this order
  } cases[] = {
      {"DISPLAY unset", std::nullopt, std::nullopt, std::nullopt, {}, {"(X11) : ", "DISPLAY=:0", "-display"}},
      {"DISPLAY empty", "", std::nullopt, std::nullopt, {}, {"(X11) : ", "DISPLAY=:0"}},
      {"no server", noServer, std::nullopt, std::nullopt, {}, {"(X11) : ", "« " + noServer + " » (DISPLAY)"}},
      {"a server that refuses the program",
       refusingDisplay,
       std::nullopt,
       std::nullopt,
       {},
       {"(X11) : ", "refuse ce programme", "\nAuthorization required"}},
      {"a server that never answers",
       stoppedDisplay,
       std::nullopt,
       std::nullopt,
       {},
       {"(X11) : ", "ne répond pas"}},
      {"-display naming a server that never answers, DISPLAY working",
       working,
       std::nullopt,
       std::nullopt,
       {"-display", *stoppedDisplay},
       {"(X11) : ", "« " + *stoppedDisplay + " » (-display)", "ne répond pas"}},
      {"--display naming no server, DISPLAY working",
       working,
       std::nullopt,
       std::nullopt,
       {"--display", noServer},
       {"(X11) : ", "« " + noServer + " » (-display)"}},
      {"X11 named in capitals, a server that never answers",
       stoppedDisplay,
       std::nullopt,
       "XCB",
       {},
       {"(X11) : ", "ne répond pas"}},
      {"the same on the command line",
       stoppedDisplay,
       std::nullopt,
       std::nullopt,
       {"-platform", "XCB"},
       {"(X11) : ", "ne répond pas"}},
      {"X11 first in a list, a server that never answers",
       stoppedDisplay,
       std::nullopt,
       "xcb;offscreen",
       {},
       {"(X11) : ", "ne répond pas"}},
      {"only a Wayland socket that the toolkit cannot talk to",
       std::nullopt,
       "wayland-silent",
       std::nullopt,
       {},
       {"(Wayland) : ", "(X11) : "}},
      {"Wayland asked for, the X display working", working, std::nullopt, "wayland", {}, {"(Wayland) : "}},
      {"no plug-in of that name",
       working,
       std::nullopt,
       "nowhere",
       {},
       {"(plate-forme « nowhere ») : ", "xcb"}},
      {"a platform without OpenGL",
       working,
       std::nullopt,
       "minimal",
       {},
       {"(plate-forme « minimal ») : ", "OpenGL"}},
      {"another one", working, std::nullopt, "vnc:port=0", {}, {"(plate-forme « vnc ») : ", "OpenGL"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramRun program(c.display.value_or(""), home.path());
    QProcessEnvironment& environment = program.Environment();
    // The toolkit's own choice of platform, as on a desktop without the test's setting.
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("XDG_SESSION_TYPE");
    if (c.platform) environment.insert("QT_QPA_PLATFORM", *c.platform);
    if (!c.display) environment.remove("DISPLAY");
    if (c.waylandDisplay) environment.insert("WAYLAND_DISPLAY", *c.waylandDisplay);
    // Only the refusing server asks for a cookie; the others let anyone in.
    environment.insert("XAUTHORITY", home.path() + "/no-cookies");
    program.Start(c.arguments);
    // The wait for a server that never answers is bounded: well within this one.
    ASSERT_TRUE(program.WaitForExit(30000))
        << "still running; so far it said: " << program.ErrorOutput().toStdString();
    const QString errors = program.ErrorOutput();
    EXPECT_FALSE(program.Crashed()) << errors.toStdString();
    EXPECT_EQ(program.ExitCode(), 1) << errors.toStdString();
    EXPECT_TRUE(errors.startsWith("Cubenor : impossible d'ouvrir un affichage graphique ("))
        << errors.toStdString();
    qsizetype from = 0;
    for (const QString& part : c.inOrder) {
      const qsizetype at = errors.indexOf(part, from);
      EXPECT_GE(at, from) << part.toStdString() << " missing or out of place in " << errors.toStdString();
      from = std::max(from, at);
    }
    // Advice on the X display where Wayland alone was asked for would send a user the wrong way.
    if (c.platform == "wayland") {
      EXPECT_FALSE(errors.contains(" DISPLAY")) << errors.toStdString();
    }
    EXPECT_FALSE(errors.contains("Reinstalling")) << errors.toStdString();
    EXPECT_FALSE(errors.contains("Sanitizer")) << errors.toStdString();
  }
}

// Wherever the toolkit finds a working display, by its option or its variable, and whatever
// the spelling of the platform, the program starts there, even beside a DISPLAY that names a
// server that never answers; the About box then closes from the keyboard and the program quits.
TEST(EndToEnd, WhereTheToolkitFindsAWorkingDisplayItStarts)
{
  QTemporaryDir home;
  PrivateXServer stopped;
  const std::optional<QString> stoppedDisplay = stopped.Start(home.path(), false);
  ASSERT_TRUE(stoppedDisplay) << "Xvfb did not start";
  stopped.Stop();
  const QString working = TestSession().Display();
  const struct
  {
    const char* what;
    std::optional<QString> display;
    QString platform;
    QStringList arguments;
  } cases[] = {
      {"-display, DISPLAY unset", std::nullopt, "xcb", {"-display", working}},
      {"--display, DISPLAY naming a server that never answers",
       stoppedDisplay,
       "xcb",
       {"--display", working}},
      {"X11 named in capitals", working, "XCB", {}},
      {"the same on the command line", working, "offscreen", {"-platform", "XCB"}},
      {"a list whose first platform has no plug-in", working, "nowhere;xcb", {}},
      {"a list with X11 first", working, "xcb;offscreen", {}},
  };
  XDriver x(working);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramRun program(c.display.value_or(""), home.path());
    if (!c.display) program.Environment().remove("DISPLAY");
    program.Environment().insert("QT_QPA_PLATFORM", c.platform);
    program.Start(c.arguments);
    ASSERT_TRUE(x.WaitForWindow("^A propos$", 30000)) << program.ErrorOutput().toStdString();
    x.Key("Escape");
    EXPECT_TRUE(x.WindowGone("^A propos$"));
    // The first document opens with its palette.
    EXPECT_TRUE(x.WaitForWindow("^Caracteristiques$", 10000));
    x.Key("ctrl+q");
    ASSERT_TRUE(program.WaitForExit(30000));
    EXPECT_FALSE(program.Crashed());
    EXPECT_EQ(program.ExitCode(), 0) << program.ErrorOutput().toStdString();
  }
}
