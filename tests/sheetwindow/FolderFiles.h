#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>
#include <string>

// The bytes of a file, empty when it cannot be read.
inline std::string FileBytes(const std::string& path)
{
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

inline bool WriteFileBytes(const std::string& path, const std::string& bytes)
{
  QFile file(QString::fromStdString(path));
  return file.open(QIODevice::WriteOnly) &&
         file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

// Every name in a folder, hidden ones included: a save leaves no temporary file behind.
inline QStringList FolderEntries(const QString& folder)
{
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                QDir::Name);
}
