#include "platform/qt/SystemDisplayServers.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

#include "platform/qt/StandardErrorCapture.h"

namespace {

// A connection made on a thread of its own, shared with the thread that waits for it. When
// the waiter gives up first, the connecting thread closes what it got, if it ever gets it.
struct PendingConnection
{
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  bool abandoned = false;
  xcb_connection_t* connection = nullptr;
  int screen = 0;
};

} // namespace

SystemDisplayServers::SystemDisplayServers(std::chrono::milliseconds answerWait) : answerWait_(answerWait) {}
SystemDisplayServers::~SystemDisplayServers() = default;

void SystemDisplayServers::Disconnect::operator()(xcb_connection_t* connection) const
{
  xcb_disconnect(connection);
}

DisplayServers::XReply SystemDisplayServers::AskXServer(const std::string& display) const
{
  // libxcb tells a refusal from a missing server only by writing the server's reason on the
  // error output.
  StandardErrorCapture serverWords;
  // A server that takes the connection and never answers (a stopped one) holds xcb_connect
  // for ever: connect on a thread that may be left behind.
  auto pending = std::make_shared<PendingConnection>();
  std::thread([pending, display] {
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(display.c_str(), &screen);
    const std::lock_guard lock(pending->mutex);
    if (pending->abandoned) {
      xcb_disconnect(connection);
      return;
    }
    pending->connection = connection;
    pending->screen = screen;
    pending->done = true;
    pending->finished.notify_one();
  }).detach();
  std::unique_lock lock(pending->mutex);
  if (!pending->finished.wait_for(lock, answerWait_, [&] { return pending->done; })) {
    pending->abandoned = true;
    return {XAnswer::Silent, ""};
  }
  // A failed connection is still an object to give back.
  std::unique_ptr<xcb_connection_t, Disconnect> connection(pending->connection);
  const int screen = pending->screen;
  lock.unlock();
  const std::string reason = serverWords.Finish();
  if (xcb_connection_has_error(connection.get()) != 0)
    return {reason.empty() ? XAnswer::NotFound : XAnswer::Refuses, reason};
  // The screen the name asks for (":0.1"), which the toolkit opens.
  if (screen >= xcb_setup_roots_length(xcb_get_setup(connection.get()))) return {XAnswer::NotFound, ""};
  accepted_ = std::move(connection);
  return {XAnswer::Accepts, ""};
}

bool SystemDisplayServers::WaylandServerAccepts(const std::string& name) const
{
  // A relative name is a socket in the runtime folder, as the Wayland client library finds it.
  std::string path = name;
  if (!name.starts_with('/')) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0') return false;
    path = std::string(runtime) + "/" + name;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof(address.sun_path)) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int socketId = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socketId < 0) return false;
  const bool accepted = connect(socketId, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  close(socketId);
  return accepted;
}

std::vector<std::string> SystemDisplayServers::PlatformPlugins() const
{
  // Where the toolkit looks: "platforms" in each of its library folders, and the folder its
  // own variable names. A plug-in's names are in its metadata, read without loading it.
  QStringList folders;
  for (const QString& path : QCoreApplication::libraryPaths())
    folders << path + "/platforms";
  if (const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.isEmpty()) folders << own;
  std::vector<std::string> names;
  for (const QString& folder : folders) {
    const QDir directory(folder);
    for (const QString& file : directory.entryList(QDir::Files)) {
      const QJsonObject metaData = QPluginLoader(directory.filePath(file)).metaData();
      if (!metaData.value("IID").toString().contains("QPlatformIntegrationFactoryInterface")) continue;
      for (const QJsonValue key : metaData.value("MetaData").toObject().value("Keys").toArray())
        names.push_back(key.toString().toStdString());
    }
  }
  return names;
}
