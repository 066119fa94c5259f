#include "app/HandOverQueue.h"

#include <QApplication>
#include <QWidget>

#include "platform/qt/FrameInFront.h"

namespace {

constexpr int kRetryMs = 200;

} // namespace

HandOverQueue::HandOverQueue(QWidget& frame, Open open) : frame_(frame), open_(std::move(open))
{
  retry_.setInterval(kRetryMs);
  connect(&retry_, &QTimer::timeout, this, &HandOverQueue::OpenWaiting);
}

void HandOverQueue::Add(const std::optional<std::string>& document)
{
  waiting_.push_back(document);
  if (CanOpenNow()) {
    // Out of the socket's event: opening may ask questions of its own.
    QTimer::singleShot(0, this, &HandOverQueue::OpenWaiting);
    return;
  }
  ShowFrameInFront(frame_);
  if (QWidget* dialog = QApplication::activeModalWidget()) ShowFrameInFront(*dialog);
  retry_.start();
}

void HandOverQueue::StartIsOver()
{
  started_ = true;
  OpenWaiting();
}

bool HandOverQueue::CanOpenNow() const
{
  return started_ && QApplication::activeModalWidget() == nullptr;
}

void HandOverQueue::OpenWaiting()
{
  // Each one may bring up a dialog (a file that cannot be read): the next ones wait for it.
  while (!waiting_.empty() && CanOpenNow()) {
    const std::optional<std::string> document = waiting_.front();
    waiting_.pop_front();
    open_(document);
  }
  if (waiting_.empty()) {
    retry_.stop();
  } else if (!retry_.isActive()) {
    retry_.start();
  }
}
