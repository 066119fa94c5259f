// Saving the document and the question before a modified document closes.
#include <QFileInfo>
#include <utility>

#include "files/AtomicFileSave.h"
#include "platform/FileChooser.h"
#include "platform/MessageSink.h"
#include "platform/OpenDocuments.h"
#include "platform/RecentDocumentFolder.h"
#include "platform/SaveChangesQuestion.h"
#include "platform/qt/FileSystemPath.h"
#include "platform/qt/SubWindowInFront.h"
#include "sheet/CTableau.h"
#include "sheet/Module1.h"
#include "sheetwindow/DocumentFileName.h"
#include "sheetwindow/Fenetre1.h"
#include "texts/Module1Texts.h"
#include "texts/TextFenetre.h"
#include "texts/mMenu.h"

namespace {

constexpr int kFileNotWritten = 2;

// Writes the sheet to path whole or not at all. A failed save says so and leaves the sheet
// modified as it was: SaveTableau clears Modif once the bytes are out, before the file
// takes its place.
bool WriteDocument(CTableau& sheet, const std::string& path)
{
  const bool wasModified = sheet.Modif;
  if (SaveFileAtomically(path, [&sheet](std::ostream& out) { return sheet.SaveTableau(out); })) return true;
  sheet.Modif = wasModified;
  Module1::MsgErreur(kFileNotWritten);
  return false;
}

} // namespace

bool Fenetre1::_FichierEnregistrer_Action()
{
  Enregistre();
  return false;
}

bool Fenetre1::_FichierEnregistrerSous_Action()
{
  EnregistreSous();
  return false;
}

bool Fenetre1::EnregistreSous()
{
  // The title takes the extension before the dialog shows, and keeps it if it is cancelled.
  const std::string title = DocumentFileName::WithExtension(windowTitle().toStdString());
  setWindowTitle(QString::fromStdString(title));
  // The dialog starts at the document's own file, and a new document in the folder of the
  // last one opened or saved: a name typed there lands beside it.
  const std::string suggested =
      myFolderItem ? DocumentFileName::WithExtension(*myFolderItem) : context_.recentFolder->PathFor(title);
  // The name typed takes the extension (the open dialog shows documents only), and the
  // dialog asks about that file before it is replaced.
  const std::optional<std::string> path = context_.services.files.ChooseFileToSave(
      mMenu::mSauvegarderSous(), DocumentFileName::kFilter, suggested, DocumentFileName::WithExtension);
  if (!path) return false;
  // The file of another open document would be saved over, and that window's next save
  // would put its own document back: the other window is to close first.
  if (context_.openDocuments->TiedTo(*path, this)) {
    Messages().ShowMessage(QString::fromStdString(Module1::efFichierDejaOuvert())
                               .arg(QFileInfo(FileSystemPath::Shown(*path)).fileName())
                               .toStdString());
    return false;
  }
  if (!WriteDocument(*sheet_, *path)) return false;
  SetCurrentFile(path);
  return true;
}

void Fenetre1::SetCurrentFile(std::optional<std::string> path)
{
  myFolderItem = std::move(path);
  heldFile_.reset();
  if (myFolderItem) {
    heldFile_.emplace(*myFolderItem);
    context_.recentFolder->NoteDocument(*myFolderItem);
  }
  setWindowTitle(myFolderItem ? QFileInfo(FileSystemPath::Shown(*myFolderItem)).fileName()
                              : QString::fromStdString(TextFenetre::SansTitre()));
}

bool Fenetre1::Enregistre()
{
  if (!myFolderItem) return EnregistreSous();
  if (!WriteDocument(*sheet_, *myFolderItem)) return false;
  // The name may now hold a new file: the window holds that one.
  SetCurrentFile(myFolderItem);
  return true;
}

bool Fenetre1::Event_CancelClose(bool)
{
  StoreFrame();
  if (!sheet_->Modif) return false;
  // The question names no document: it must stand over the one it asks about, also at quit,
  // when the windows are asked in turn whichever is in front.
  if (QMdiSubWindow* sub = SubWindow()) ShowSubWindowInFront(*sub);
  const SaveChangesAnswer answer = context_.services.saveQuestion.Ask();
  if (answer == SaveChangesAnswer::NoSave) return false;
  // The window closes only once its changes are in a file: a cancelled save dialog or a
  // failed save keeps it open, as does "Cancel" or a question left without an answer.
  if (answer == SaveChangesAnswer::Save) return !Enregistre();
  return true;
}
