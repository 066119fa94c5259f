#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

#include "platform/qt/GLSurfaceSetup.h"

int main(int argc, char** argv)
{
  ConfigureGLSurfaceDefaults();
  QApplication app(argc, argv);
  QApplication::setApplicationName("Cubenor");
  QApplication::setApplicationVersion("2.0.3");

  QMainWindow frame;
  frame.setWindowTitle("Cubenor");
  frame.setCentralWidget(new QMdiArea(&frame));
  frame.showMaximized();
  return app.exec();
}
