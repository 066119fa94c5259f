// A user's first session, driven from outside as a person would with keyboard and mouse:
// numbers and a formula typed in the grid, a box and a cylinder from the Cells menu, the
// box's length set to a formula in the characteristics palette, the sheet calculated and
// seen in a 3-D view turned by a drag, saved through the save dialog; then the program
// started again with that document, a cell changed, and the change saved through the
// question asked on quitting. Every step leaves a screenshot; the files are read back with
// the program's own reader.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>

#include "Polling.h"
#include "ProgramRun.h"
#include "ScreenRegions.h"
#include "TestOutput.h"
#include "XDriver.h"
#include "XSession.h"
#include "doubles/RecordingMessageSink.h"
#include "platform/MessageSink.h"
#include "shapes/EveryClassCellMaker.h"
#include "sheet/CCellule.h"
#include "sheet/CTableau.h"

namespace {

// The menus from the left and the items used here, as the menu bar shows them.
constexpr int kCellsMenu = 2;
constexpr int kNewBoxItem = 3;
constexpr int kNewCylinderItem = 4;
// Fichier > Sauvegarder Sous..., counted among the enabled items of a modified document.
constexpr int kSaveAsItem = 4;
// The box's parameters in the palette's order: centre, turns, then length.
constexpr int kBoxLength = 6;
// Return presses that walk the palette's editor from the first value (Xg) to the length:
// Yg, Zg, then R/x, R/y, R/z past the heading, then the length past the next heading.
constexpr int kReturnsFromFirstValueToLength = 6;

class UserSession
{
public:
  explicit UserSession(const QString& home)
      : x_(TestSession().Display()), program_(TestSession().Display(), home)
  {
  }

  // Starts the program and clicks its About box away; the frame's X window id.
  QString Start(const QStringList& arguments = {})
  {
    program_.Start(arguments);
    return ClickAboutAway();
  }
  QString StartWithArgumentBytes(const QByteArray& argument)
  {
    program_.StartWithArgumentBytes(argument);
    return ClickAboutAway();
  }

  void Step(const QString& name)
  {
    QThread::msleep(400);
    SaveTestPicture(x_.Screen(), "e2e-scenario-" + name);
  }

  // Back to the frame: the keyboard returns to the sheet window's entry field.
  void BackToTheSheet() { x_.Activate(frame_); }

  // Where the 3-D view showed after Graphics, found by what changed on the screen.
  QRect OpenView()
  {
    const QImage before = x_.Screen();
    x_.Key("ctrl+g");
    QThread::msleep(1500);
    return ScreenRegions::Changed(before, x_.Screen());
  }

  bool Quit(int timeoutMs = 60000)
  {
    x_.Key("ctrl+q");
    return program_.WaitForExit(timeoutMs);
  }

  XDriver& X() { return x_; }
  ProgramRun& Program() { return program_; }

private:
  QString ClickAboutAway()
  {
    if (!x_.WaitForWindow("^Cubenor$", 60000)) return {};
    if (std::optional<QRect> about = x_.WaitForWindow("^A propos$", 20000)) {
      x_.Click(about->center());
      x_.WindowGone("^A propos$");
    }
    for (const QString& id : x_.WindowIds("^Cubenor$")) {
      if (x_.WindowFrame(id).width() > 600) frame_ = id;
    }
    return frame_;
  }

  XDriver x_;
  ProgramRun program_;
  QString frame_;
};

// path is the file system's bytes.
std::unique_ptr<CTableau> ReadDocument(const std::string& path)
{
  RecordingMessageSink messages;
  ScopedMessageSink recordMessages(messages);
  std::ifstream in(path, std::ios::binary);
  auto sheet = std::make_unique<CTableau>();
  if (!in || !sheet->ReadTableau(in, EveryClassCellMaker()) || !messages.messages.empty()) return nullptr;
  return sheet;
}

std::string FileBytes(const std::string& path)
{
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string TextAt(const CTableau& sheet, std::int64_t row, std::int64_t column, std::int64_t parameter = 0)
{
  const std::shared_ptr<CCellule>& cell = sheet.Data.At(row, column);
  return cell ? cell->GetText(parameter) : "(empty)";
}

double ValueAt(const CTableau& sheet, std::int64_t row, std::int64_t column, std::int64_t parameter)
{
  const std::shared_ptr<CCellule>& cell = sheet.Data.At(row, column);
  return cell ? cell->GetValNum(parameter) : -1;
}

std::int64_t TypeAt(const CTableau& sheet, std::int64_t row, std::int64_t column)
{
  const std::shared_ptr<CCellule>& cell = sheet.Data.At(row, column);
  return cell ? cell->GetType() : TypeCellule::Vide;
}

} // namespace

TEST(EndToEnd, AUserBuildsSavesReopensAndChangesAScene)
{
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  // Typed without its extension, as people do: the program adds it.
  const QString typedName = home.path() + "/scene";
  const QString document = typedName + ".cbn";

  {
    UserSession user(home.path());
    XDriver& x = user.X();
    ASSERT_FALSE(user.Start().isEmpty()) << user.Program().ErrorOutput().toStdString();
    user.BackToTheSheet();
    user.Step("1-started");

    // A1 = 12, A2 reads it; the current cell is then A3.
    x.Type("12");
    x.Key("Return");
    x.Type("=A1*2");
    x.Key("Return");
    user.Step("2-typed");

    // A box at A3; the palette lists its parameters.
    x.ChooseMenuItem(kCellsMenu, kNewBoxItem);
    const std::optional<QRect> palette = x.WaitForWindow("^Caracteristiques$");
    ASSERT_TRUE(palette);
    user.Step("3-box");

    // Its length reads A2: open the editor on the first value, walk down to the length.
    x.DoubleClick(palette->topLeft() + QPoint(250, 45));
    for (int i = 0; i < kReturnsFromFirstValueToLength; ++i)
      x.Key("Return");
    x.Key("ctrl+a");
    x.Type("=A2");
    x.Key("Return");
    x.Key("Escape");
    user.Step("4-length-is-a-formula");

    // Return leaves the box for A4 (its name stays empty); a cylinder there; calculate.
    user.BackToTheSheet();
    x.Key("Return");
    x.ChooseMenuItem(kCellsMenu, kNewCylinderItem);
    user.BackToTheSheet();
    x.Key("ctrl+k");
    user.Step("5-cylinder-calculated");

    // The 3-D view shows the shapes in colour on its white canvas, and a drag turns them.
    const QRect view = user.OpenView();
    user.Step("6-view");
    ASSERT_GT(view.width(), 100) << "no 3-D view showed";
    ASSERT_GT(view.height(), 100) << "no 3-D view showed";
    EXPECT_GT(ScreenRegions::ShapePixels(x.Screen(), view), 2000) << "the view shows no shape";
    const QImage unturned = x.Screen();
    // From the middle of the view, right of its tool strip, a drag turns the scene.
    x.Drag(view.center() + QPoint(20, 0), view.center() + QPoint(100, 30));
    QThread::msleep(500);
    user.Step("7-view-turned");
    EXPECT_GT(ScreenRegions::DifferentPixels(unturned, x.Screen(), view), 1000)
        << "the drag did not turn the view";

    // The view moved by its title bar beside the palette, for a picture of the whole scene.
    x.Drag(QPoint(view.left() + 100, view.top() + 8), QPoint(view.left() + 780, view.top() + 8));
    QThread::msleep(500);
    const QImage scene = x.Screen();
    SaveTestPicture(scene.copy(0, 0, scene.width(), std::min(scene.height(), view.bottom() + 40)),
                    "e2e-scenario-sheet-and-view");

    // Close the view; Save asks for a name for the untitled document.
    x.Key("ctrl+w");
    user.BackToTheSheet();
    x.Key("ctrl+s");
    ASSERT_TRUE(x.WaitForWindow("^Sauvegarder Sous"));
    user.Step("8-save-dialog");
    x.Key("ctrl+a");
    x.Type(typedName);
    x.Key("Return");
    EXPECT_TRUE(x.WindowGone("^Sauvegarder Sous"));
    user.Step("9-saved");

    ASSERT_TRUE(user.Quit()) << "the program did not end on Quit";
    EXPECT_FALSE(user.Program().Crashed());
    EXPECT_EQ(user.Program().ExitCode(), 0) << user.Program().ErrorOutput().toStdString();
  }

  ASSERT_TRUE(QFile::exists(document));
  {
    const std::unique_ptr<CTableau> sheet = ReadDocument(document.toStdString());
    ASSERT_TRUE(sheet) << "the saved document does not read back";
    EXPECT_EQ(TextAt(*sheet, 1, 1), "12");
    EXPECT_EQ(TextAt(*sheet, 2, 1), "=A1*2");
    EXPECT_EQ(TypeAt(*sheet, 3, 1), TypeCellule::Cube);
    EXPECT_EQ(TextAt(*sheet, 3, 1, kBoxLength), "=A2");
    EXPECT_EQ(TypeAt(*sheet, 4, 1), TypeCellule::Cylindre);
    sheet->Calcul();
    EXPECT_EQ(ValueAt(*sheet, 3, 1, kBoxLength), 24);
  }

  {
    // Started with the document, as a desktop does: the shapes are there again.
    UserSession user(home.path());
    XDriver& x = user.X();
    ASSERT_FALSE(user.Start({document}).isEmpty()) << user.Program().ErrorOutput().toStdString();
    user.BackToTheSheet();
    user.Step("10-reopened");
    const QRect view = user.OpenView();
    user.Step("11-reopened-view");
    EXPECT_GT(ScreenRegions::ShapePixels(x.Screen(), view), 2000) << "the reopened document shows no shape";
    x.Key("ctrl+w");
    user.BackToTheSheet();

    // A1 becomes 5; quitting asks whether to save the changes (the question's title is
    // always "Sans titre"); Return saves into the document's own file, with no dialog.
    // The field shows A1's "12", no longer selected once the view took the focus.
    x.Key("ctrl+a");
    x.Type("5");
    x.Key("Return");
    user.Step("12-changed");
    x.Key("ctrl+q");
    ASSERT_TRUE(x.WaitForWindow("^Sans titre$")) << "no question before losing the change";
    user.Step("13-quit-question");
    x.Key("Return");
    ASSERT_TRUE(user.Program().WaitForExit(60000)) << "the program did not end after the question";
    EXPECT_FALSE(user.Program().Crashed());
    EXPECT_EQ(user.Program().ExitCode(), 0) << user.Program().ErrorOutput().toStdString();
  }

  const std::unique_ptr<CTableau> sheet = ReadDocument(document.toStdString());
  ASSERT_TRUE(sheet) << "the document saved on quitting does not read back";
  EXPECT_EQ(TextAt(*sheet, 1, 1), "5");
  EXPECT_EQ(TextAt(*sheet, 3, 1, kBoxLength), "=A2");
  sheet->Calcul();
  EXPECT_EQ(ValueAt(*sheet, 3, 1, kBoxLength), 10);
}

// Documents named as users name them. One whose name is Latin-1 (from an older disk) opens
// from the command line and saves back into itself. Save As with a name whose document
// exists asks about that document before replacing it, and "Non" (Return) keeps it and goes
// back to the dialog; a name with quotes is saved as typed, where it was typed. The Latin-1
// document also opens from the open dialog, by the name it shows.
TEST(EndToEnd, DocumentsAreNamedAsTypedAndNeverReplacedWithoutAQuestion)
{
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const std::string folder = QFile::encodeName(home.path()).toStdString();
  const std::string latin1 = folder + "/caf\xe9.cbn";
  const std::string existing = folder + "/plan.v2.cbn";
  const std::string quoted = folder + "/l'apostrophe \"guillemets\" x.cbn";
  for (const std::string& path : {latin1, existing}) {
    CTableau sheet;
    sheet.InitTableau(30, 10, 20, 80);
    std::ofstream out(path, std::ios::binary);
    ASSERT_TRUE(sheet.SaveTableau(out));
  }
  const std::string existingBytes = FileBytes(existing);

  UserSession user(home.path());
  XDriver& x = user.X();
  ASSERT_FALSE(user.StartWithArgumentBytes(QByteArray::fromStdString(latin1)).isEmpty())
      << user.Program().ErrorOutput().toStdString();
  user.BackToTheSheet();
  user.Step("latin1-opened");

  // A1 = 5, saved with no dialog into the document's own file.
  x.Type("5");
  x.Key("Return");
  x.Key("ctrl+s");
  QThread::msleep(1000);
  EXPECT_FALSE(x.FindWindow("^Sauvegarder Sous")) << "the opened document has its file";
  {
    const std::unique_ptr<CTableau> sheet = ReadDocument(latin1);
    ASSERT_TRUE(sheet) << "the Latin-1 document does not read back";
    EXPECT_EQ(TextAt(*sheet, 1, 1), "5");
  }

  // A2 = 6, then Save As (Fichier, fifth item) under the name of the existing document.
  x.Type("6");
  x.Key("Return");
  x.ChooseMenuItem(0, kSaveAsItem);
  ASSERT_TRUE(x.WaitForWindow("^Sauvegarder Sous"));
  x.Key("ctrl+a");
  x.Type("plan.v2");
  x.Key("Return");
  ASSERT_TRUE(WaitFor([&] { return x.WindowIds("^Sauvegarder Sous").size() == 2; })) << "no question";
  user.Step("saveas-replace-question");
  x.Key("Return");
  ASSERT_TRUE(WaitFor([&] { return x.WindowIds("^Sauvegarder Sous").size() == 1; }))
      << "not back in the dialog";
  user.Step("saveas-back-in-the-dialog");
  EXPECT_EQ(FileBytes(existing), existingBytes) << "replaced after \"Non\"";

  x.Key("ctrl+a");
  x.Type("l'apostrophe \"guillemets\" x");
  x.Key("Return");
  EXPECT_TRUE(x.WindowGone("^Sauvegarder Sous"));
  user.Step("saveas-quoted-name-saved");

  // The open dialog's list leaves the Latin-1 name out; typed as it shows, it opens. A1 = 7
  // there, saved into it.
  x.Key("ctrl+o");
  ASSERT_TRUE(x.WaitForWindow("^Ouvrir"));
  x.Key("ctrl+a");
  x.Paste(QString::fromUtf8("caf\u00e9.cbn"));
  user.Step("open-dialog-typed");
  x.Key("Return");
  EXPECT_TRUE(x.WindowGone("^Ouvrir"));
  user.BackToTheSheet();
  x.Key("ctrl+a");
  x.Type("7");
  x.Key("Return");
  x.Key("ctrl+s");
  user.Step("latin1-opened-from-the-dialog");
  EXPECT_TRUE(WaitFor([&] {
    const std::unique_ptr<CTableau> sheet = ReadDocument(latin1);
    return sheet && TextAt(*sheet, 1, 1) == "7";
  })) << "the Latin-1 document did not open from the dialog";

  ASSERT_TRUE(user.Quit()) << "the program did not end on Quit";
  EXPECT_FALSE(user.Program().Crashed());
  EXPECT_EQ(user.Program().ExitCode(), 0) << user.Program().ErrorOutput().toStdString();

  EXPECT_EQ(FileBytes(existing), existingBytes);
  const std::unique_ptr<CTableau> sheet = ReadDocument(quoted);
  ASSERT_TRUE(sheet) << "no document under the name typed";
  EXPECT_EQ(TextAt(*sheet, 1, 1), "5");
  EXPECT_EQ(TextAt(*sheet, 2, 1), "6");
  EXPECT_FALSE(QFile::exists(home.filePath("guillemets.cbn")));
}
