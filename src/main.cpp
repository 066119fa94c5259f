#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

#include "platform/MessageSink.h"
#include "platform/qt/GLSurfaceSetup.h"
#include "platform/qt/QtMessageSink.h"

int main(int argc, char** argv)
{
  ConfigureGLSurfaceDefaults();
  QApplication app(argc, argv);
  QApplication::setApplicationName("Cubenor");
  QApplication::setApplicationVersion("2.0.3");
  QtMessageSink messageBox;
  ScopedMessageSink showMessagesInABox(messageBox);

  QMainWindow frame;
  frame.setWindowTitle("Cubenor");
  frame.setCentralWidget(new QMdiArea(&frame));
  frame.showMaximized();
  return app.exec();
}
