/*
 * Drives the test's X display from outside through xdotool, xclip and xwd, each run as a child
 * process with DISPLAY set to display_, and reads window geometry straight from the X server over
 * xcb. Input methods go through Run and then sleep briefly, so that the program under test handles
 * one event before the next arrives. Window lookups go from WindowIds to FindWindow to the polling
 * loops WaitForWindow and WindowGone. Screen grabs the screen through this process's own Qt
 * connection, while ScreenAsReadersSeeIt decodes an xwd dump with XwdPicture.
 */
#include "XDriver.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QThread>
#include <cstdlib>
#include <xcb/xcb.h>

#include "XwdPicture.h"

namespace {

// Lets the program under test take each event before the next one comes.
constexpr int kSettleMs = 60;

QString Number(int n)
{
  return QString::number(n);
}

} // namespace

// Every xdotool action and query goes through here. It waits up to 10 seconds and returns whatever
// standard output was read by then, which is empty when xdotool is missing or prints nothing.
QString XDriver::Run(const QStringList& arguments) const
{
  QProcess xdotool;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("DISPLAY", display_);
  xdotool.setProcessEnvironment(environment);
  xdotool.start("xdotool", arguments);
  xdotool.waitForFinished(10000);
  return QString::fromUtf8(xdotool.readAllStandardOutput());
}

void XDriver::Key(const QString& keys) const
{
  Run({"key", "--clearmodifiers", keys});
  QThread::msleep(kSettleMs);
}

void XDriver::Type(const QString& text) const
{
  Run({"type", "--delay", "20", text});
  QThread::msleep(kSettleMs);
}

void XDriver::Paste(const QString& text) const
{
  QProcess xclip;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("DISPLAY", display_);
  xclip.setProcessEnvironment(environment);
  // In the foreground, xclip serves the clipboard until it is stopped.
  xclip.start("xclip", {"-selection", "clipboard", "-quiet"});
  xclip.waitForStarted(5000);
  // Written out now: this thread turns no event loop that would write it later.
  xclip.write(text.toUtf8());
  xclip.waitForBytesWritten(5000);
  xclip.closeWriteChannel();
  QThread::msleep(300);
  Key("ctrl+v");
  // The program under test asks for the text when it takes the key: serve it a while.
  QThread::msleep(1500);
  xclip.kill();
  xclip.waitForFinished(5000);
}

void XDriver::MoveTo(QPoint at) const
{
  Run({"mousemove", Number(at.x()), Number(at.y())});
}

void XDriver::Click(QPoint at, int button) const
{
  Run({"mousemove", Number(at.x()), Number(at.y()), "click", Number(button)});
  QThread::msleep(kSettleMs);
}

void XDriver::DoubleClick(QPoint at) const
{
  Run({"mousemove", Number(at.x()), Number(at.y()), "click", "--repeat", "2", "--delay", "80", "1"});
  QThread::msleep(kSettleMs);
}

// The button is pressed at from and moved in steps equal moves, so the program sees motion and not
// a jump; with 0 steps the pointer jumps straight to the release point.
void XDriver::Drag(QPoint from, QPoint to, int steps) const
{
  Run({"mousemove", Number(from.x()), Number(from.y()), "mousedown", "1"});
  for (int i = 1; i <= steps; ++i) {
    // Integer steps along the line: from (0,0) to (100,50) with 10 steps, i = 3 gives (300,150) /
    // 10 = (30,15).
    const QPoint at = from + (to - from) * i / steps;
    Run({"mousemove", Number(at.x()), Number(at.y())});
    QThread::msleep(15);
  }
  Run({"mouseup", "1"});
  QThread::msleep(kSettleMs);
}

void XDriver::Wheel(QPoint at, int notches) const
{
  // X reports wheel notches as clicks of button 4 (up) and button 5 (down), one click for each
  // notch.
  const int button = notches > 0 ? 5 : 4;
  for (int i = 0; i < std::abs(notches); ++i)
    Run({"mousemove", Number(at.x()), Number(at.y()), "click", Number(button)});
  QThread::msleep(kSettleMs);
}

QStringList XDriver::WindowIds(const QString& titlePattern) const
{
  // xdotool search prints one decimal window id per line, so an empty result gives an empty list.
  return Run({"search", "--onlyvisible", "--name", titlePattern}).split('\n', Qt::SkipEmptyParts);
}

QString XDriver::WindowTitle(const QString& id) const
{
  return Run({"getwindowname", id}).trimmed();
}

void XDriver::Chain(const QStringList& commands) const
{
  Run(commands);
}

std::optional<QRect> XDriver::FindWindow(const QString& titlePattern) const
{
  const QStringList ids = WindowIds(titlePattern);
  if (ids.isEmpty()) return std::nullopt;
  // When several windows match, the last id that search printed is used.
  return WindowFrame(ids.last());
}

QRect XDriver::WindowFrame(const QString& id) const
{
  // Asked of the X server itself: xdotool's geometry counts a window manager's frame twice.
  xcb_connection_t* connection = xcb_connect(display_.toLocal8Bit().constData(), nullptr);
  QRect frame;
  if (xcb_connection_has_error(connection) == 0) {
    // The id is xdotool's decimal text; toUInt gives 0 for text that is not a number.
    const xcb_window_t window = id.toUInt();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_get_geometry_reply_t* size =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    xcb_translate_coordinates_reply_t* place = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr);
    // A failed request gives a null reply, and the frame then stays an empty QRect.
    if (size != nullptr && place != nullptr)
      frame = QRect(place->dst_x, place->dst_y, size->width, size->height);
    free(size);
    free(place);
  }
  xcb_disconnect(connection);
  return frame;
}

std::optional<QRect> XDriver::WaitForWindow(const QString& titlePattern, int timeoutMs) const
{
  QDeadlineTimer deadline(timeoutMs);
  // The do-while looks at least once, even with a timeout of 0.
  do {
    if (std::optional<QRect> frame = FindWindow(titlePattern)) {
      QThread::msleep(200); // mapped is not yet painted
      // The window is looked up again after the pause, so it can come back empty if it closed in
      // the meantime.
      return FindWindow(titlePattern);
    }
    QThread::msleep(100);
  } while (!deadline.hasExpired());
  return std::nullopt;
}

bool XDriver::WindowGone(const QString& titlePattern, int timeoutMs) const
{
  QDeadlineTimer deadline(timeoutMs);
  do {
    if (!FindWindow(titlePattern)) return true;
    QThread::msleep(100);
  } while (!deadline.hasExpired());
  return false;
}

void XDriver::Activate(const QString& id) const
{
  Run({"windowactivate", "--sync", id});
  QThread::msleep(kSettleMs * 3);
}

void XDriver::ChooseMenuItem(int menuIndex, int itemIndex) const
{
  // Example: menuIndex 1 and itemIndex 2 send Alt, Right once, Down three times, then Return.
  Key("alt");
  for (int i = 0; i < menuIndex; ++i)
    Key("Right");
  // The first Down opens the menu on its first item.
  for (int i = 0; i <= itemIndex; ++i)
    Key("Down");
  Key("Return");
}

QString XDriver::ActiveWindowTitle() const
{
  return Run({"getactivewindow", "getwindowname"}).trimmed();
}

QImage XDriver::Screen() const
{
  // This grabs the display that this process's own QGuiApplication is connected to, not display_.
  return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

QImage XDriver::ScreenAsReadersSeeIt() const
{
  QProcess xwd;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("DISPLAY", display_);
  xwd.setProcessEnvironment(environment);
  xwd.start("xwd", {"-root", "-silent"});
  // A run longer than 20 seconds, or a non-zero exit, gives the null image.
  if (!xwd.waitForFinished(20000) || xwd.exitCode() != 0) return {};
  return XwdPicture::Read(xwd.readAllStandardOutput());
}
