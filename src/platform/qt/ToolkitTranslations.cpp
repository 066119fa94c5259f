#include "platform/qt/ToolkitTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include "platform/qt/ToolkitCatalog.h"

bool InstallFrenchToolkitTexts(QCoreApplication& application)
{
  // The program speaks French whatever the user's language: so do the toolkit's texts.
  auto* translator = new ToolkitCatalog(&application);
  if (!translator->load(QLocale(QLocale::French, QLocale::France), "qtbase", "_",
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}
