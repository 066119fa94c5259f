#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QPixmap>
#include <iostream>
#include <optional>
#include <string>

#include "app/CApp.h"
#include "dialogs/ApplicationPicture.h"
#include "platform/GraphicalDisplay.h"
#include "platform/MessageSink.h"
#include "platform/ProgramHandOver.h"
#include "platform/qt/DisplayFailureGuard.h"
#include "platform/qt/GLSurfaceSetup.h"
#include "platform/qt/HandOverServer.h"
#include "platform/qt/QtMessageSink.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/SharedScreenColormap.h"
#include "platform/qt/SystemDisplayServers.h"
#include "platform/qt/ToolkitTranslations.h"
#include "sheet/NumberDisplay.h"
#include "texts/Module1Texts.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// In the sanitizer build, looks for leaks while the OpenGL driver the toolkit loaded is still
// there: the teardown unloads it, and what it holds would then show as leaks no suppression
// can name.
void CheckLeaksWhileTheDriversAreLoaded()
{
#if defined(__SANITIZE_ADDRESS__)
  __lsan_do_leak_check();
#endif
}

} // namespace

int main(int argc, char** argv)
{
  // Without a display it can open the toolkit would abort with advice to reinstall, or wait
  // for ever on a server that never answers: say what is in the way.
  const GraphicalDisplay::Settings displaySettings = GraphicalDisplay::FromProcess(argc, argv);
  std::optional<SystemDisplayServers> displayServers(std::in_place);
  if (const auto verdict = GraphicalDisplay::Check(displaySettings, *displayServers); !verdict.canStart) {
    std::cerr << verdict.explanation;
    return 1;
  }
  ConfigureGLSurfaceDefaults();
  std::optional<DisplayFailureGuard> displayFailure(std::in_place,
                                                    GraphicalDisplay::ToolkitFailureLine(displaySettings));
  QApplication application(argc, argv);
  // The toolkit has its own connection now.
  displayServers.reset();
  if (OpenGLWindowsUnavailable()) {
    displayFailure->Refuse(GraphicalDisplay::NoOpenGLLine(QApplication::platformName().toStdString()));
    return 1;
  }
  displayFailure.reset();
  // A desktop hands over the document to open as the one argument (Exec=cubenor %f). It is
  // taken as the bytes given (the toolkit has removed its own options from argv): a name
  // that is not UTF-8 would not survive the toolkit's strings.
  std::optional<std::string> document;
  if (argc > 1) document = std::string(argv[1]);
  // One program per user and display: a start while one runs hands its document over and
  // ends, before it shows anything. Asked once the toolkit has read its own options, so that
  // the document is the one argument it leaves, and the platform the one it opened.
  const std::string platformName = QApplication::platformName().toStdString();
  ProgramHandOver::Outcome start = ProgramHandOver::StartOnDisplay(
      platformName, GraphicalDisplay::OpenedDisplay(displaySettings, platformName), document);
  if (start.handedOver) {
    CheckLeaksWhileTheDriversAreLoaded();
    return 0;
  }
  // Before the first window: each shows on the screen as it paints, whatever reads the screen.
  const SharedScreenColormap sharedColormap;
  QApplication::setApplicationName("Cubenor");
  QApplication::setApplicationVersion("2.0.3");
  // The program's picture on every window (title bars, sub-windows, the task bar), and the
  // desktop entry that names it, in place of the toolkit's own.
  QApplication::setDesktopFileName("cubenor");
  if (const QImage picture = IconeApplication(); !picture.isNull())
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(picture)));
  InstallFrenchToolkitTexts(application);
  // The grid shows numbers with the user's decimal separator; formulas still take both.
  SetUserDecimalSeparator(QLocale::system().decimalPoint().toStdString());
  QtMessageSink messageBox;
  ScopedMessageSink showMessagesInABox(messageBox);

  QtPlatform platform({QString::fromUtf8("Sans titre"), QString::fromStdString(Module1::efEnregistrerModif()),
                       QString::fromStdString(Module1::bEnregistrer()),
                       QString::fromStdString(Module1::bAnnuler()),
                       QString::fromStdString(Module1::bNePasEnregistrer())},
                      QString::fromStdString(Module1::efRemplacerFichier()));
  CApp app(platform.Services());
  // Later starts' documents come to this program from now on; they open once its start is over.
  std::optional<HandOverServer> handOvers;
  if (start.listener) {
    handOvers.emplace(std::move(start.listener));
    QObject::connect(&*handOvers, &HandOverServer::Received, &app, &CApp::Event_HandOver);
  }
  app.Start(document);
  const int status = application.exec();
  // The next start runs on its own at once, instead of waiting for an answer that never comes.
  handOvers.reset();
  CheckLeaksWhileTheDriversAreLoaded();
  return status;
}
