#include "platform/qt/ToolkitTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include "platform/qt/ToolkitCatalog.h"

QLocale ToolkitLocale()
{
  return QLocale(QLocale::French, QLocale::France);
}

bool InstallFrenchToolkitTexts(QCoreApplication& application)
{
  // The program speaks French whatever the user's language: so do the toolkit's texts.
  // The system's language stays for what follows the user's habits (QLocale::system()).
  QLocale::setDefault(ToolkitLocale());
  auto* translator = new ToolkitCatalog(&application);
  if (!translator->load(ToolkitLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}
