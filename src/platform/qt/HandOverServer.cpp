#include "platform/qt/HandOverServer.h"

#include <QSocketNotifier>
#include <QTimer>

#include "platform/HandOverConnection.h"
#include "platform/ProgramListener.h"

namespace {

// One connection and what watches it, gone together.
class WatchedConnection : public QSocketNotifier
{
public:
  WatchedConnection(FileDescriptor socket, QObject* parent)
      : QSocketNotifier(socket.Get(), QSocketNotifier::Read, parent), connection(std::move(socket))
  {
  }
  ~WatchedConnection() override { setEnabled(false); }

  HandOverConnection connection;
};

} // namespace

HandOverServer::HandOverServer(std::unique_ptr<ProgramListener> listener, std::chrono::milliseconds patience)
    : listener_(std::move(listener)), patience_(patience)
{
  auto* incoming = new QSocketNotifier(listener_->Descriptor(), QSocketNotifier::Read, this);
  connect(incoming, &QSocketNotifier::activated, this, &HandOverServer::TakeConnections);
}

HandOverServer::~HandOverServer()
{
  // The notifiers go before the descriptors they watch.
  const QObjectList owned = children();
  qDeleteAll(owned);
}

void HandOverServer::TakeConnections()
{
  for (FileDescriptor socket = listener_->NextConnection(); socket.IsOpen();
       socket = listener_->NextConnection()) {
    auto* watched = new WatchedConnection(std::move(socket), this);
    connect(watched, &QSocketNotifier::activated, this,
            [this, watched] { Read(&watched->connection, watched); });
    QTimer::singleShot(patience_, watched, [watched] { watched->deleteLater(); });
  }
}

void HandOverServer::Read(HandOverConnection* connection, QSocketNotifier* notifier)
{
  const HandOverConnection::State state = connection->ReadAvailable();
  if (state == HandOverConnection::State::Waiting) return;
  // No more events from a connection that is over.
  notifier->setEnabled(false);
  notifier->deleteLater();
  if (state == HandOverConnection::State::Taken) emit Received(connection->Request().document);
}
