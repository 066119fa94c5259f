#include <QDir>
#include <QMdiSubWindow>
#include <optional>

#include "FileSizeLimit.h"
#include "SheetWindowFilesFixture.h"

using SheetWindowSaving = SheetWindowFiles;

// A new document: the title takes ".cbn" before the dialog shows and keeps it when the
// dialog is cancelled; the name chosen gets the extension; the window then bears the
// file's name and later saves go there without a dialog.
TEST_F(SheetWindowSaving, ANewDocumentIsSavedUnderTheNameChosen)
{
  Fenetre1* window = NewWindow();
  CTableau& sheet = window->Tableau();
  Change(sheet, 1);
  files.script.choices = {std::nullopt, InFolder("plan")};

  EXPECT_FALSE(window->Enregistre());
  ASSERT_EQ(files.script.requests.size(), 1u);
  const ScriptedFileChooser::Request& asked = files.script.requests[0];
  EXPECT_TRUE(asked.save);
  EXPECT_EQ(asked.title, "Sauvegarder Sous...");
  EXPECT_EQ(asked.filter, "Document (*.cbn)");
  EXPECT_EQ(asked.suggestedPath, "Sans Titre.cbn");
  EXPECT_EQ(files.titlesShown, std::vector<std::string>{"Sans Titre.cbn"});
  EXPECT_EQ(window->windowTitle(), "Sans Titre.cbn");
  EXPECT_TRUE(sheet.Modif);
  EXPECT_FALSE(window->myFolderItem);
  EXPECT_TRUE(Entries().isEmpty());

  EXPECT_TRUE(window->EnregistreSous());
  ASSERT_EQ(files.script.requests.size(), 2u);
  EXPECT_EQ(files.script.requests[1].suggestedPath, "Sans Titre.cbn") << "no second extension";
  EXPECT_EQ(FileBytes(InFolder("plan.cbn")), DocumentBytes(sheet));
  EXPECT_EQ(window->windowTitle(), "plan.cbn");
  EXPECT_EQ(window->myFolderItem, InFolder("plan.cbn"));
  EXPECT_FALSE(sheet.Modif);
  EXPECT_EQ(Entries(), QStringList{"plan.cbn"});

  Change(sheet, 2);
  EXPECT_TRUE(window->Enregistre());
  EXPECT_EQ(files.script.requests.size(), 2u) << "saved without a dialog";
  EXPECT_EQ(FileBytes(InFolder("plan.cbn")), DocumentBytes(sheet));
  EXPECT_EQ(window->windowTitle(), "plan.cbn");
  EXPECT_FALSE(sheet.Modif);
  EXPECT_TRUE(messages.messages.empty());
}

// An opened document is saved back to its file under its title; saved under another name,
// it belongs to the new file from then on and the one it came from stays as last saved.
TEST_F(SheetWindowSaving, AnOpenedDocumentIsSavedToItsFileUntilSavedElsewhere)
{
  Fenetre1* window = OpenedWindow("ouvert.cbn", "old bytes");
  CTableau& sheet = window->Tableau();
  Change(sheet, 1);
  EXPECT_TRUE(window->Enregistre());
  EXPECT_TRUE(files.script.requests.empty());
  const std::string firstSave = DocumentBytes(sheet);
  EXPECT_EQ(FileBytes(InFolder("ouvert.cbn")), firstSave);
  EXPECT_EQ(window->windowTitle(), "ouvert.cbn");

  Change(sheet, 2);
  files.script.choices = {InFolder("copie.CBN")};
  EXPECT_TRUE(window->EnregistreSous());
  EXPECT_EQ(files.script.requests.at(0).suggestedPath, InFolder("ouvert.cbn"));
  EXPECT_EQ(window->windowTitle(), "copie.CBN");
  EXPECT_EQ(window->myFolderItem, InFolder("copie.CBN"));

  Change(sheet, 3);
  EXPECT_TRUE(window->Enregistre());
  EXPECT_EQ(FileBytes(InFolder("copie.CBN")), DocumentBytes(sheet));
  EXPECT_EQ(FileBytes(InFolder("ouvert.cbn")), firstSave);
  EXPECT_EQ(Entries(), (QStringList{"copie.CBN", "ouvert.cbn"}));
}

// Save As starts at the document's own file, named with the extension; a new document
// starts in the folder a document was last opened from or saved to, by whichever window.
TEST_F(SheetWindowSaving, SaveAsStartsAtTheDocumentOrWhereTheLastOneWas)
{
  ASSERT_TRUE(QDir(folder.path()).mkpath("projets"));
  ASSERT_TRUE(QDir(folder.path()).mkpath("ailleurs"));
  Fenetre1* opened = NewWindow();
  opened->SetCurrentFile(InFolder("projets/maison"));
  Fenetre1* fresh = NewWindow();

  EXPECT_FALSE(opened->EnregistreSous());
  EXPECT_FALSE(fresh->EnregistreSous());
  files.script.choices = {InFolder("ailleurs/plan")};
  EXPECT_TRUE(fresh->EnregistreSous());
  EXPECT_FALSE(NewWindow()->EnregistreSous());
  EXPECT_FALSE(opened->EnregistreSous());

  std::vector<std::string> suggested;
  for (const ScriptedFileChooser::Request& request : files.script.requests)
    suggested.push_back(request.suggestedPath);
  EXPECT_EQ(suggested, (std::vector<std::string>{
                           InFolder("projets/maison.cbn"),
                           InFolder("projets/Sans Titre.cbn"),
                           InFolder("projets/Sans Titre.cbn"),
                           InFolder("ailleurs/Sans Titre.cbn"),
                           InFolder("projets/maison.cbn"),
                       }));
  EXPECT_EQ(Entries(), (QStringList{"ailleurs", "projets"}));
}

// A name where no file can be made: the message, and the window as it was but for the
// extension its title took before the dialog.
TEST_F(SheetWindowSaving, SavingWhereNoFileCanBeMadeSaysSoAndKeepsTheChanges)
{
  ASSERT_TRUE(WriteFileBytes(InFolder("fichier"), "x"));
  ASSERT_TRUE(QDir(folder.path()).mkdir("dossier.cbn"));
  for (const char* name : {"fichier/plan.cbn", "absent/plan", "dossier.cbn"}) {
    SCOPED_TRACE(name);
    messages.messages.clear();
    Fenetre1* window = NewWindow();
    Change(window->Tableau(), 1);
    files.script.choices = {InFolder(name)};
    EXPECT_FALSE(window->Enregistre());
    EXPECT_EQ(messages.messages, std::vector<std::string>{kNotWritten});
    EXPECT_TRUE(window->Tableau().Modif);
    EXPECT_EQ(window->windowTitle(), "Sans Titre.cbn");
    EXPECT_FALSE(window->myFolderItem);
    EXPECT_EQ(Entries(), (QStringList{"dossier.cbn", "fichier"}));
  }
}

// A save that fails once its file is open (a full disk, a sheet no document can describe)
// says so and leaves the document modified, its title and file as they were, the old file
// whole to the byte and no temporary file behind.
TEST_F(SheetWindowSaving, ASaveThatFailsPartWayLeavesTheOldFileWhole)
{
  const std::string oldBytes("old\0bytes", 9);
  const struct
  {
    const char* how;
    bool saveAs;
    bool diskFull;
    std::int64_t columns;
  } cases[] = {
      {"disk full", false, true, CTableau::kNewSheetColumns},
      {"disk full, save as", true, true, CTableau::kNewSheetColumns},
      {"no document can describe the sheet", false, false, 0},
      {"no document can describe the sheet, save as", true, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    messages.messages.clear();
    Fenetre1* window = OpenedWindow("ouvert.cbn", oldBytes);
    CTableau& sheet = window->Tableau();
    Change(sheet, 1);
    sheet.NbColonnes = c.columns;
    files.script.choices = {InFolder("ouvert.cbn")};
    {
      std::optional<FileSizeLimit> full;
      if (c.diskFull) full.emplace(16);
      EXPECT_FALSE(c.saveAs ? window->EnregistreSous() : window->Enregistre());
    }
    EXPECT_EQ(messages.messages, std::vector<std::string>{kNotWritten});
    EXPECT_TRUE(sheet.Modif);
    EXPECT_EQ(window->windowTitle(), "ouvert.cbn");
    EXPECT_EQ(window->myFolderItem, InFolder("ouvert.cbn"));
    EXPECT_EQ(FileBytes(InFolder("ouvert.cbn")), oldBytes);
    EXPECT_EQ(Entries(), QStringList{"ouvert.cbn"});
    sheet.NbColonnes = CTableau::kNewSheetColumns;
    // The next case opens the file again, which one window at most may have open.
    sheet.Modif = false;
    ASSERT_TRUE(window->SubWindow()->close());
  }
}

// A refused sheet saved under a new name leaves no file at all.
TEST_F(SheetWindowSaving, ARefusedSaveLeavesNoFile)
{
  Fenetre1* window = NewWindow();
  Change(window->Tableau(), 1);
  window->Tableau().NbRangees = 0;
  files.script.choices = {InFolder("plan.cbn")};
  EXPECT_FALSE(window->EnregistreSous());
  EXPECT_EQ(messages.messages, std::vector<std::string>{kNotWritten});
  EXPECT_TRUE(Entries().isEmpty());
  window->Tableau().NbRangees = CTableau::kNewSheetRows;
}

namespace {

// A number cell that, while it is written, puts a folder where the document is going: the
// written file cannot then take its place.
class FolderMakingCell final : public CCelNum
{
public:
  explicit FolderMakingCell(QString folder) : folder_(std::move(folder)) {}
  bool Write(DocumentWriter& out) const override
  {
    QDir().mkpath(folder_ + "/dedans");
    return CCelNum::Write(out);
  }

private:
  QString folder_;
};

} // namespace

// The document is written whole but cannot be put in the file's place: the message, and
// the window as it was, its changes not saved.
TEST_F(SheetWindowSaving, ARefusedRenameKeepsTheChangesUnsaved)
{
  Fenetre1* window = NewWindow();
  CTableau& sheet = window->Tableau();
  Change(sheet, 1);
  sheet.Data.Store(2, 1, std::make_shared<FolderMakingCell>(QString::fromStdString(InFolder("plan.cbn"))));
  files.script.choices = {InFolder("plan.cbn")};
  EXPECT_FALSE(window->EnregistreSous());
  EXPECT_EQ(messages.messages, std::vector<std::string>{kNotWritten});
  EXPECT_TRUE(sheet.Modif);
  EXPECT_EQ(window->windowTitle(), "Sans Titre.cbn");
  EXPECT_FALSE(window->myFolderItem);
  EXPECT_EQ(Entries(), QStringList{"plan.cbn"}) << "the folder only, no temporary file";
}
