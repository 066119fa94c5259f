#pragma once

#include <QLocale>

class QCoreApplication;

// The language of the toolkit's own texts and formats: French, whatever the system's.
QLocale ToolkitLocale();

// The toolkit's own texts (standard buttons of message boxes and file dialogs, the Type
// column of file dialogs, the context menu of text fields) in French, from the system's
// translations of the toolkit; and French for what the toolkit formats with its default
// language (the names of file types). Returns whether the translations were found; without
// them those texts stay in English.
bool InstallFrenchToolkitTexts(QCoreApplication& application);
