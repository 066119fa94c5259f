#include "platform/qt/QtPreferencesLocation.h"

#include <QStandardPaths>

std::optional<std::string> QtPreferencesLocation::PreferencesFolder() const
{
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (folder.isEmpty()) return std::nullopt;
  return folder.toStdString();
}
