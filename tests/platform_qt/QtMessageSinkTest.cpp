/*
 * Checks that QtMessageSink, installed by ScopedMessageSink, shows a message in a modal
 * QMessageBox. A zero-delay timer runs inside the box's own event loop and records its text,
 * title, button count, icon and modality. It then clicks Ok, so ShowMessage returns and the
 * recorded values can be compared.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/qt/QtMessageSink.h"

TEST(QtMessageSink, ShowsTheTextAloneWithOneOkButton)
{
  QString text;
  QString title;
  int buttons = -1;
  QMessageBox::Icon icon = QMessageBox::Warning;
  bool wasModal = false;
  // The box is modal: look at it from the event loop it runs, then dismiss it.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    text = box->text();
    title = box->windowTitle();
    buttons = static_cast<int>(box->buttons().size());
    icon = box->icon();
    wasModal = box->isModal();
    box->button(QMessageBox::Ok)->click();
  });
  QtMessageSink sink;
  ScopedMessageSink use(sink);
  Messages().ShowMessage("L'enregistrement du fichier n'a pu se r\u00e9aliser.");

  EXPECT_EQ(text, QString::fromUtf8("L'enregistrement du fichier n'a pu se r\u00e9aliser."));
  EXPECT_EQ(title, QGuiApplication::applicationDisplayName());
  EXPECT_EQ(buttons, 1);
  EXPECT_EQ(icon, QMessageBox::NoIcon);
  EXPECT_TRUE(wasModal);
}
