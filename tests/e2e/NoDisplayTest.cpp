#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "ProgramRun.h"
#include "platform/GraphicalDisplay.h"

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

// An X server that lets in only the clients that show its cookie, which the program is not
// given: it refuses the program's connection.
class RefusingXServer
{
public:
  ~RefusingXServer()
  {
    server_.terminate();
    if (!server_.waitForFinished(3000)) server_.kill();
    server_.waitForFinished(1000);
  }

  // The server's display, or none when it could not be started.
  std::optional<QString> Start(const QString& folder)
  {
    const QString cookies = folder + "/server-cookies";
    QProcess xauth;
    xauth.setStandardErrorFile(QProcess::nullDevice());
    xauth.start("xauth", {"-f", cookies, "add", ":0", ".", "0123456789abcdef0123456789abcdef"});
    if (!xauth.waitForFinished(10000) || xauth.exitCode() != 0) return std::nullopt;
    server_.setStandardOutputFile(QProcess::nullDevice());
    server_.setStandardErrorFile(QProcess::nullDevice());
    // Xvfb writes the number it picked once it listens.
    const QString numberFile = folder + "/display-number";
    server_.start("sh",
                  {"-c", "exec Xvfb -displayfd 3 -auth \"$0\" -nolisten tcp -screen 0 320x240x24 3>\"$1\"",
                   cookies, numberFile});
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

// Whatever keeps the display from opening, the program says so in its own words and ends
// with status 1, where the toolkit would abort with advice to reinstall.
TEST(EndToEnd, WithoutADisplayItCanOpenSaysSoAndEndsWithStatusOne)
{
  QTemporaryDir home;
  RefusingXServer refusing;
  const std::optional<QString> refusingDisplay = refusing.Start(home.path());
  ASSERT_TRUE(refusingDisplay) << "Xvfb with an authority file did not start";
  // In the runtime folder the program is given.
  ASSERT_TRUE(QDir().mkpath(home.path() + "/.runtime"));
  SilentSocket compositor(home.path() + "/.runtime/wayland-silent");
  ASSERT_TRUE(compositor.Listening());
  const struct
  {
    const char* what;
    std::optional<QString> display;
    std::optional<QString> waylandDisplay;
  } cases[] = {
      {"DISPLAY unset", std::nullopt, std::nullopt},
      {"DISPLAY empty", "", std::nullopt},
      {"no server", DisplayWithNoServer(), std::nullopt},
      {"a server that refuses the program", refusingDisplay, std::nullopt},
      {"only a Wayland socket that the toolkit cannot talk to", std::nullopt, "wayland-silent"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramRun program(c.display.value_or(""), home.path());
    QProcessEnvironment& environment = program.Environment();
    // The toolkit's own choice of platform, as on a desktop without the test's setting.
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("XDG_SESSION_TYPE");
    if (!c.display) environment.remove("DISPLAY");
    if (c.waylandDisplay) environment.insert("WAYLAND_DISPLAY", *c.waylandDisplay);
    environment.insert("XAUTHORITY", home.path() + "/no-cookies");
    program.Start();
    ASSERT_TRUE(program.WaitForExit(30000));
    const QString errors = program.ErrorOutput();
    EXPECT_FALSE(program.Crashed()) << errors.toStdString();
    EXPECT_EQ(program.ExitCode(), 1) << errors.toStdString();
    EXPECT_TRUE(
        errors.contains(QString::fromUtf8(GraphicalDisplay::MissingMessage().data(),
                                          static_cast<qsizetype>(GraphicalDisplay::MissingMessage().size()))))
        << errors.toStdString();
    EXPECT_FALSE(errors.contains("Reinstalling")) << errors.toStdString();
  }
}
