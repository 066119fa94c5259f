#include "platform/qt/DisplayFailureGuard.h"

#include <QtGlobal>
#include <cstdlib>
#include <iostream>

#include "platform/GraphicalDisplay.h"

namespace {

// The handler before the guard's: a plain function pointer, as the toolkit takes it.
QtMessageHandler previousHandler = nullptr;

void EndOnFatalMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
  if (type == QtFatalMsg) {
    std::cerr << GraphicalDisplay::MissingMessage() << std::endl;
    // Not back into the toolkit, which would abort.
    std::_Exit(1);
  }
  if (previousHandler != nullptr) previousHandler(type, context, text);
}

} // namespace

DisplayFailureGuard::DisplayFailureGuard()
{
  previousHandler = qInstallMessageHandler(EndOnFatalMessage);
}

DisplayFailureGuard::~DisplayFailureGuard()
{
  qInstallMessageHandler(previousHandler);
  previousHandler = nullptr;
}
