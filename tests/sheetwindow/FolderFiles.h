#pragma once

#include "FileBytes.h"

#include <QDir>
#include <QFile>
#include <QStringList>

// Every name in a folder, hidden ones included: a save leaves no temporary file behind.
inline QStringList FolderEntries(const QString& folder)
{
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                QDir::Name);
}
