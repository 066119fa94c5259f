#include "platform/qt/DisplayFailureGuard.h"

#include <QString>
#include <QtGlobal>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <optional>
#include <vector>

namespace {

struct HeldMessage
{
  QtMsgType type;
  std::optional<std::string> category;
  QString text;
};

// The toolkit takes a plain function pointer as its handler: the guard's state lives here.
// Messages may come from the toolkit's own threads.
std::mutex guardMutex;
QtMessageHandler previousHandler = nullptr;
std::string fatalLine;
std::vector<HeldMessage> held;

void PassOnHeld()
{
  for (const HeldMessage& message : held) {
    const QMessageLogContext context(nullptr, 0, nullptr,
                                     message.category ? message.category->c_str() : nullptr);
    if (previousHandler != nullptr) {
      previousHandler(message.type, context, message.text);
    } else {
      std::cerr << message.text.toStdString() << '\n';
    }
  }
  held.clear();
}

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
  const std::lock_guard lock(guardMutex);
  if (type == QtFatalMsg) {
    std::cerr << fatalLine;
    PassOnHeld();
    std::cerr << text.toStdString() << std::endl;
    // Not back into the toolkit, which would abort.
    std::_Exit(1);
  }
  held.push_back({type,
                  context.category != nullptr ? std::optional<std::string>(context.category) : std::nullopt,
                  text});
}

} // namespace

DisplayFailureGuard::DisplayFailureGuard(std::string failureLine)
{
  const std::lock_guard lock(guardMutex);
  fatalLine = std::move(failureLine);
  previousHandler = qInstallMessageHandler(HoldOrEnd);
}

DisplayFailureGuard::~DisplayFailureGuard()
{
  qInstallMessageHandler(previousHandler);
  const std::lock_guard lock(guardMutex);
  PassOnHeld();
  previousHandler = nullptr;
  fatalLine.clear();
}

void DisplayFailureGuard::Refuse(std::string_view line)
{
  const std::lock_guard lock(guardMutex);
  std::cerr << line;
  PassOnHeld();
}
