#pragma once

class QCoreApplication;

// The toolkit's own texts (standard buttons of message boxes and file dialogs, the Type
// column of file dialogs, the context menu of text fields) in French, from the system's
// translations of the toolkit. Returns whether they were found; without them those texts
// stay in English.
bool InstallFrenchToolkitTexts(QCoreApplication& application);
