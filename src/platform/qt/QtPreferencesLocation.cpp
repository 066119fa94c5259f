#include "platform/qt/QtPreferencesLocation.h"

#include <QFile>
#include <QStandardPaths>

std::optional<std::string> QtPreferencesLocation::PreferencesFolder() const
{
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (folder.isEmpty()) return std::nullopt;
  return QFile::encodeName(folder).toStdString();
}
