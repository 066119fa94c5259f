#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "doubles/RecordingMessageSink.h"
#include "platform/MessageSink.h"
#include "shapes/CCelCube.h"
#include "shapes/EveryClassCellMaker.h"
#include "sheet/CCelNum.h"

namespace {

constexpr std::int32_t kBoxLength = 6;

std::string FileBytes(const std::string& path)
{
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::shared_ptr<CCellule> Number(const std::string& text)
{
  auto cell = std::make_shared<CCelNum>();
  cell->SetTEXT(text, 0);
  return cell;
}

// A 30 x 10 document, calculated and saved as the program saves it, with a number in B1.
void SaveDocument(const std::string& path, double b1 = 20, std::shared_ptr<CCellule> c1 = nullptr)
{
  CTableau sheet;
  sheet.InitTableau(30, 10, 20, 80);
  sheet.Data.Store(1, 2, Number(std::to_string(static_cast<int>(b1))));
  if (c1) sheet.Data.Store(1, 3, std::move(c1));
  sheet.Calcul();
  std::ofstream out(path, std::ios::binary);
  ASSERT_TRUE(sheet.SaveTableau(out));
}

// The application with documents in a folder of their own, every message kept.
class OpeningDocuments : public testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }

  std::string In(const char* name) const { return QFile::encodeName(folder.filePath(name)).toStdString(); }
  std::size_t Windows() const
  {
    return static_cast<std::size_t>(test.app.DocumentArea()->subWindowList().size());
  }
  Fenetre1* OpenWithTheDialog(const std::string& path)
  {
    test.platform.files.choices = {path};
    test.app._FichierOuvrir_Action();
    return test.Front();
  }
  void Run(Command command) { test.app.Dispatch(command); }
  // A click on the cell at (column, row), as the grid reports it.
  static void Click(Fenetre1& window, std::int64_t column, std::int64_t row)
  {
    window.Tableau().xCell = column;
    window.Tableau().yCell = row;
    window.Tableau_ClickCell(column, row);
  }

  QTemporaryDir folder;
  RecordingMessageSink messages;
  ScopedMessageSink shown{messages};
  AppFixture test;
};

} // namespace

// A box that reads B1, copied and pasted right after its document opened, reads what B1
// shows: no message, the right length in the sheet and in the file saved then.
TEST_F(OpeningDocuments, APasteRightAfterOpeningReadsWhatTheSheetShows)
{
  auto box = std::make_shared<CCelCube>();
  box->SetTEXT("=B1", kBoxLength);
  SaveDocument(In("plan.cbn"), 20, box);
  Fenetre1* window = OpenWithTheDialog(In("plan.cbn"));
  ASSERT_NE(window, nullptr);
  CTableau& sheet = window->Tableau();

  Click(*window, 3, 1);
  Run(Command::CellulesCopier);
  Click(*window, 4, 4);
  Run(Command::CellulesColler);

  EXPECT_TRUE(messages.messages.empty());
  const std::shared_ptr<CCellule>& pasted = sheet.Data.At(4, 4);
  ASSERT_NE(pasted, nullptr);
  EXPECT_EQ(pasted->GetType(), TypeCellule::Cube);
  EXPECT_TRUE(pasted->bCalcul && !pasted->bError);
  EXPECT_EQ(pasted->GetValNum(kBoxLength), 20.0);

  ASSERT_TRUE(window->Enregistre());
  CTableau saved;
  std::ifstream in(In("plan.cbn"), std::ios::binary);
  ASSERT_TRUE(saved.ReadTableau(in, EveryClassCellMaker()));
  ASSERT_NE(saved.Data.At(4, 4), nullptr);
  EXPECT_EQ(saved.Data.At(4, 4)->GetValNum(kBoxLength), 20.0);
  EXPECT_EQ(saved.Data.At(1, 2)->GetValNum(0), 20.0);
}

// A document already open, named by any path that leads to its file and by any route, comes
// to the front with its changes; no second copy opens. Once closed, it opens again.
TEST_F(OpeningDocuments, ADocumentOpenAlreadyComesToTheFrontWithItsChanges)
{
  SaveDocument(In("plan.cbn"), 20);
  SaveDocument(In("autre.cbn"), 30);
  std::filesystem::create_symlink(In("plan.cbn"), In("lien.cbn"));
  const std::string planBytes = FileBytes(In("plan.cbn"));

  Fenetre1* plan = OpenWithTheDialog(In("plan.cbn"));
  ASSERT_NE(plan, nullptr);
  ASSERT_TRUE(plan->Tableau().StoreCell(5, 1, Number("7"))); // a change not saved
  Fenetre1* autre = OpenWithTheDialog(In("autre.cbn"));
  ASSERT_NE(autre, plan);

  const struct
  {
    const char* what;
    std::string path;
    bool dialog; // else as the program's argument names it
  } routes[] = {
      {"the same path", In("plan.cbn"), true},
      {"another spelling", QFile::encodeName(folder.path()).toStdString() + "//./plan.cbn", true},
      {"a symbolic link", In("lien.cbn"), true},
      {"the program's argument", In("lien.cbn"), false},
  };
  for (const auto& route : routes) {
    SCOPED_TRACE(route.what);
    autre->BringToFront();
    ASSERT_EQ(test.Front(), autre);
    if (route.dialog) {
      OpenWithTheDialog(route.path);
    } else {
      test.app.Event_OpenDocument(route.path);
    }
    EXPECT_EQ(Windows(), 2u);
    EXPECT_EQ(test.Front(), plan);
    EXPECT_TRUE(plan->Tableau().Modif);
    EXPECT_NE(plan->Tableau().Data.At(5, 1), nullptr);
    EXPECT_EQ(plan->myFolderItem, In("plan.cbn"));
  }
  EXPECT_TRUE(messages.messages.empty());
  EXPECT_EQ(FileBytes(In("plan.cbn")), planBytes);

  plan->Tableau().Modif = false;
  ASSERT_TRUE(plan->SubWindow()->close());
  Fenetre1* again = OpenWithTheDialog(In("lien.cbn"));
  EXPECT_EQ(Windows(), 2u);
  EXPECT_NE(again, autre);
  EXPECT_EQ(again->myFolderItem, In("lien.cbn"));
}

// What could be read of a damaged file is a new document, tied to no file: the file opens
// again as another new document.
TEST_F(OpeningDocuments, ADamagedDocumentOpensAgain)
{
  SaveDocument(In("abime.cbn"));
  std::string bytes = FileBytes(In("abime.cbn"));
  bytes[16] = 99; // a cell type code the reader does not know
  std::ofstream(In("abime.cbn"), std::ios::binary) << bytes;

  test.app.Event_OpenDocument(In("abime.cbn"));
  OpenWithTheDialog(In("abime.cbn"));
  EXPECT_EQ(Windows(), 2u);
  for (QMdiSubWindow* sub : test.app.DocumentArea()->subWindowList())
    EXPECT_EQ(qobject_cast<Fenetre1*>(sub->widget())->windowTitle(), "Sans Titre");
  EXPECT_EQ(messages.messages.size(), 2u) << "the damage, each time";
}

// A document saved under a name is tied to that file. Saving it as another open document's
// file is refused with a message: that window's next save would put its own back.
TEST_F(OpeningDocuments, ASavedDocumentIsTiedToItsFileAndKeepsOffAnotherOnes)
{
  SaveDocument(In("plan.cbn"));
  std::filesystem::create_symlink(In("plan.cbn"), In("lien.cbn"));
  const std::string planBytes = FileBytes(In("plan.cbn"));
  Fenetre1* plan = OpenWithTheDialog(In("plan.cbn"));

  test.app._FichierNouveau_Action();
  Fenetre1* fresh = test.Front();
  ASSERT_NE(fresh, plan);
  fresh->Tableau().StoreCell(1, 1, Number("5"));
  test.platform.files.choices = {In("lien.cbn")};
  EXPECT_FALSE(fresh->EnregistreSous());
  EXPECT_EQ(
      messages.messages,
      std::vector<std::string>{"Le fichier \u00ab lien.cbn \u00bb est ouvert dans une autre fen\u00eatre.\n"
                               "Fermez-la avant d'enregistrer ce document sous ce nom."});
  EXPECT_EQ(FileBytes(In("plan.cbn")), planBytes);
  EXPECT_FALSE(fresh->myFolderItem.has_value());
  EXPECT_TRUE(fresh->Tableau().Modif);

  test.platform.files.choices = {In("neuf.cbn")};
  EXPECT_TRUE(fresh->EnregistreSous());
  test.platform.files.choices = {In("neuf.cbn")};
  EXPECT_TRUE(fresh->EnregistreSous()) << "its own file again";
  plan->BringToFront();
  OpenWithTheDialog(QFile::encodeName(folder.path()).toStdString() + "/./neuf.cbn");
  EXPECT_EQ(Windows(), 2u);
  EXPECT_EQ(test.Front(), fresh);
  EXPECT_EQ(messages.messages.size(), 1u);
}

// A window holds its file's name as well as the file. Moved away in a shell, the file leaves
// its name to the window, whose next save writes there: another document saved under that
// name would be lost, and so would the window's document saved over the moved file. Either
// name brings the window; its own save goes on as before.
TEST_F(OpeningDocuments, ANameStaysHeldOnceItsFileIsMovedAway)
{
  SaveDocument(In("a.cbn"), 20);
  Fenetre1* first = OpenWithTheDialog(In("a.cbn"));
  ASSERT_NE(first, nullptr);
  std::filesystem::rename(In("a.cbn"), In("a-old.cbn"));
  const std::string oldBytes = FileBytes(In("a-old.cbn"));

  Run(Command::FichierNouveau);
  Fenetre1* fresh = test.Front();
  ASSERT_NE(fresh, first);
  ASSERT_TRUE(fresh->Tableau().StoreCell(1, 1, Number("5")));
  for (const char* typed : {"a", "a-old"}) {
    SCOPED_TRACE(typed);
    messages.messages.clear();
    test.platform.files.choices = {In(typed)};
    Run(Command::FichierEnregistrerSous);
    EXPECT_EQ(messages.messages,
              std::vector<std::string>{"Le fichier \u00ab " + std::string(typed) +
                                       ".cbn \u00bb est ouvert dans une autre fen\u00eatre.\n"
                                       "Fermez-la avant d'enregistrer ce document sous ce nom."});
    EXPECT_FALSE(fresh->myFolderItem.has_value());
    EXPECT_EQ(fresh->windowTitle(), "Sans Titre.cbn");
    EXPECT_TRUE(fresh->Tableau().Modif);
  }
  EXPECT_FALSE(std::filesystem::exists(In("a.cbn")));
  EXPECT_EQ(FileBytes(In("a-old.cbn")), oldBytes);
  messages.messages.clear();

  // The open dialog finds the moved file; a name with no file is the program's argument.
  fresh->BringToFront();
  OpenWithTheDialog(In("a-old.cbn"));
  EXPECT_EQ(test.Front(), first);
  fresh->BringToFront();
  test.app.Event_OpenDocument(In("a.cbn"));
  EXPECT_EQ(test.Front(), first);
  EXPECT_EQ(Windows(), 2u);
  EXPECT_TRUE(messages.messages.empty()) << "nothing to read, nothing said";

  ASSERT_TRUE(first->Tableau().StoreCell(2, 1, Number("7")));
  test.platform.files.choices = {In("a")};
  EXPECT_TRUE(first->EnregistreSous()) << "its own name";
  EXPECT_TRUE(messages.messages.empty());
  EXPECT_EQ(FileBytes(In("a-old.cbn")), oldBytes);
  EXPECT_TRUE(std::filesystem::exists(In("a.cbn")));

  // Each save takes the file it put under the name: moved away in turn, that one is held.
  ASSERT_TRUE(first->Tableau().StoreCell(3, 1, Number("9")));
  EXPECT_TRUE(first->Enregistre());
  std::filesystem::rename(In("a.cbn"), In("a-2.cbn"));
  test.platform.files.choices = {In("a-2")};
  EXPECT_FALSE(fresh->EnregistreSous());
  EXPECT_EQ(messages.messages.size(), 1u);
}
