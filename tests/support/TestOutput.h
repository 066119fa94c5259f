#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>

// Keeps a picture for a person to look at, when the test run gives a folder for them
// ($CUBENOR_TEST_OUTPUT, which scripts/test.sh sets to build-asan/test-output).
inline void SaveTestPicture(const QImage& image, const QString& name)
{
  const QByteArray folder = qgetenv("CUBENOR_TEST_OUTPUT");
  if (folder.isEmpty()) return;
  QDir().mkpath(QString::fromLocal8Bit(folder));
  image.save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
}

// A window as it shows now, frame and title bar excepted.
inline void SaveTestPicture(QWidget& widget, const QString& name)
{
  SaveTestPicture(widget.grab().toImage(), name);
}
