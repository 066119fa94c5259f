#pragma once

#include <QObject>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

class HandOverConnection;
class ProgramListener;
class QSocketNotifier;

// The running program's side of the hand-over, on the event loop: takes the connections of
// later starts as they come, reads each as its bytes arrive, and gives each request taken to
// whoever listens. A start that connects and sends nothing is dropped after a while.
class HandOverServer : public QObject
{
  Q_OBJECT

public:
  // A connection left incomplete longer than patience is closed.
  explicit HandOverServer(std::unique_ptr<ProgramListener> listener,
                          std::chrono::milliseconds patience = std::chrono::seconds(5));
  ~HandOverServer() override;

signals:
  // A start handed its document over (none: it had none). Emitted once the start was
  // answered: it has ended by then, or is about to.
  void Received(const std::optional<std::string>& document);

private:
  void TakeConnections();
  void Read(HandOverConnection* connection, QSocketNotifier* notifier);

  std::unique_ptr<ProgramListener> listener_;
  std::chrono::milliseconds patience_;
};
