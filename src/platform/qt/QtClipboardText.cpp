#include "platform/qt/QtClipboardText.h"

#include <QClipboard>
#include <QGuiApplication>

std::string QtClipboardText::Text() const
{
  return QGuiApplication::clipboard()->text().toStdString();
}

void QtClipboardText::SetText(const std::string& utf8)
{
  QGuiApplication::clipboard()->setText(QString::fromStdString(utf8));
}
