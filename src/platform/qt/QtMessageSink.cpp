#include "platform/qt/QtMessageSink.h"

#include <QApplication>
#include <QMessageBox>

void QtMessageSink::ShowMessage(const std::string& utf8)
{
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(QGuiApplication::applicationDisplayName());
  box.setIcon(QMessageBox::NoIcon);
  box.setText(QString::fromStdString(utf8));
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}
