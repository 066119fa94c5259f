#pragma once

#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>
#include <optional>
#include <string>

class QWidget;

// The documents later starts handed over, opened when the program can take them: once its
// own start is over (the About box closed, its first document open), and while no modal
// dialog is up, since a window opened under one could not be used until it closes and would
// take the front from the window the dialog is about. Until then each one waits, in the order
// they came, and the frame comes forward with the dialog in front, so the user sees why.
class HandOverQueue : public QObject
{
public:
  using Open = std::function<void(const std::optional<std::string>& document)>;

  HandOverQueue(QWidget& frame, Open open);

  void Add(const std::optional<std::string>& document);
  void StartIsOver();
  std::size_t Waiting() const { return waiting_.size(); }

private:
  bool CanOpenNow() const;
  void OpenWaiting();

  QWidget& frame_;
  Open open_;
  std::deque<std::optional<std::string>> waiting_;
  bool started_ = false;
  // Looks again while a dialog holds the documents back.
  QTimer retry_;
};
