#include <gtest/gtest.h>

#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "AppTestSupport.h"
#include "platform/MenuItemStates.h"
#include "platform/MenuTarget.h"
#include "sheet/CTableau.h"
#include "sheetwindow/SheetControl.h"

namespace {

using Commands = std::set<Command>;

const Commands kApplicationItems = {Command::FichierNouveau, Command::FichierOuvrir,
                                    Command::AppleAproposdeNumerale, Command::FileQuit};

Commands With(Commands commands, std::initializer_list<Command> more)
{
  commands.insert(more);
  return commands;
}

const Commands kSheetItems =
    With(kApplicationItems,
         {Command::FichierFermer, Command::CellulesNouveauPoint, Command::CellulesNouvelleLigne,
          Command::CellulesNouveauPlan, Command::NouveauPlanenX, Command::NouveauPlanenY,
          Command::NouveauPlanenZ, Command::CellulesNouveauCube, Command::CellulesNouveauCylindre,
          Command::OptionsGraphique, Command::OptionsCalcul, Command::OptionsOptions, Command::CellulesCouper,
          Command::CellulesCopier, Command::CellulesColler, Command::CellulesEffacer});

// A window in the frame that answers two items: New without handling it, Open handling it.
class StubTarget : public QWidget, public MenuTarget
{
public:
  StubTarget()
  {
    handlers_.Add(Command::FichierNouveau, [this] {
      ++ran;
      return false;
    });
    handlers_.Add(Command::FichierOuvrir, [this] {
      ++ran;
      return true;
    });
  }
  const MenuHandlers& MenuCommands() const override { return handlers_; }
  void Event_EnableMenuItems(MenuItemStates&) override {}

  int ran = 0;

private:
  MenuHandlers handlers_;
};

// Collects the toolkit's warnings while it lives.
class WarningCatcher
{
public:
  WarningCatcher() : previous_(qInstallMessageHandler(&WarningCatcher::Handle)) { Caught().clear(); }
  ~WarningCatcher() { qInstallMessageHandler(previous_); }
  static QStringList& Caught()
  {
    static QStringList caught;
    return caught;
  }

private:
  static void Handle(QtMsgType type, const QMessageLogContext&, const QString& text)
  {
    if (type == QtWarningMsg) Caught().append(text);
  }
  QtMessageHandler previous_;
};

} // namespace

// Only the enabling handlers decide: the application's items always, the front window's on
// top of them.
TEST(MenuEnabling, ForEachKindOfWindowInFront)
{
  AppFixture test;
  EXPECT_EQ(test.Enabled(), kApplicationItems) << "no window open";

  test.app.Event_NewDocument();
  Fenetre1* window = test.Front();
  ASSERT_NE(window, nullptr);
  // The grid has the focus: no text field for the Edit items to serve.
  window->TableauControl()->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->TableauControl()->hasFocus(); }));
  test.app.RefreshMenus();
  EXPECT_EQ(test.Enabled(), kSheetItems) << "an unmodified sheet";

  window->Tableau().Modif = true;
  test.app.RefreshMenus();
  EXPECT_EQ(test.Enabled(), With(kSheetItems, {Command::FichierEnregistrer, Command::FichierEnregistrerSous}))
      << "modified";

  // An entry committed modifies the document: the save items follow without a menu shown.
  window->Tableau().Modif = false;
  test.app.RefreshMenus();
  QTest::keyClicks(window->Saisie(), "5");
  QTest::keyClick(window->Saisie(), Qt::Key_Return);
  ASSERT_TRUE(window->Tableau().Modif);
  EXPECT_TRUE(test.app.MenuBar()->Item(Command::FichierEnregistrer)->isEnabled());
  window->TableauControl()->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->TableauControl()->hasFocus(); }));

  caracteristics* palette = test.app.Context().palette->Existing();
  ASSERT_NE(palette, nullptr);
  palette->GetCell(nullptr, nullptr);
  palette->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == palette; }));
  test.app.RefreshMenus();
  EXPECT_EQ(test.Enabled(), kApplicationItems) << "the palette in front, holding no sheet";

  palette->GetCell(nullptr, window->Sheet());
  test.app.RefreshMenus();
  EXPECT_EQ(test.Enabled(), With(kApplicationItems, {Command::OptionsCalcul, Command::OptionsGraphique}))
      << "the palette in front, holding a sheet";
}

// A command goes to the front window first, and on to the application when that window
// has no handler for it or did not handle it.
TEST(MenuDispatch, FallsBackToTheApplication)
{
  AppFixture test;
  auto* stub = new StubTarget;
  test.app.DocumentArea()->addSubWindow(stub)->show();
  test.app.DocumentArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(stub->parentWidget()));

  test.app.Dispatch(Command::FichierOuvrir);
  EXPECT_EQ(stub->ran, 1);
  EXPECT_TRUE(test.platform.files.requests.empty())
      << "handled by the window: the application's open stays out";

  test.app.Dispatch(Command::FichierNouveau);
  EXPECT_EQ(stub->ran, 2);
  EXPECT_EQ(test.app.DocumentArea()->subWindowList().size(), 2)
      << "not handled: the application made a document";

  // The sheet window has no handler for About: the application shows a new box.
  test.app.Dispatch(Command::AppleAproposdeNumerale);
  auto* box = qobject_cast<DialAbout*>(QApplication::activeModalWidget());
  ASSERT_NE(box, nullptr);
  box->close();
}

// Calculate's key while the entry field has the focus: the items are enabled for the front
// window before the key is matched (a disabled item would let the key through to the
// field), and the field does not keep a menu key for itself; its text stays.
TEST(MenuShortcuts, ReachTheMenuWhileTheEntryFieldHasTheFocus)
{
  AppFixture test;
  test.app.Event_NewDocument();
  Fenetre1* window = test.Front();
  ASSERT_NE(window, nullptr);
  QLineEdit* entry = window->Saisie();
  entry->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return entry->hasFocus(); }));
  entry->setText("abc");
  entry->setCursorPosition(0);
  window->Tableau().bCalcul = false;
  // States left from before (the palette in front, say): the key refreshes them first.
  test.app.MenuBar()->DisableAllItems();

  QTest::keyClick(entry, Qt::Key_K, Qt::ControlModifier);
  EXPECT_TRUE(window->Tableau().bCalcul) << "Ctrl+K calculated";
  EXPECT_EQ(entry->text(), "abc");

  // Keys that are no menu item's stay the field's: Ctrl+A selects its text.
  QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(entry->selectedText(), "abc");
}

// The close item's key closes the front window, and only once: the sub-window's own Ctrl+W
// is gone, so the toolkit finds no two actions on one key.
TEST(MenuShortcuts, CtrlWClosesTheFrontWindowWithoutAmbiguity)
{
  AppFixture test;
  test.app.Event_NewDocument();
  test.app.Event_NewDocument();
  ASSERT_EQ(test.app.DocumentArea()->subWindowList().size(), 2);
  for (QMdiSubWindow* sub : test.app.DocumentArea()->subWindowList()) {
    for (QAction* action : sub->systemMenu()->actions())
      EXPECT_FALSE(action->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_W)))
          << action->text().toStdString();
  }
  WarningCatcher warnings;
  QTest::keyClick(test.Front()->Saisie(), Qt::Key_W, Qt::ControlModifier);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(test.app.DocumentArea()->subWindowList().size(), 1);
  EXPECT_TRUE(WarningCatcher::Caught().filter("Ambiguous").isEmpty())
      << WarningCatcher::Caught().join("\n").toStdString();
}

// The Edit items serve the text field that has the focus, each as the field allows, and
// are disabled when no text field has it.
TEST(MenuEditItems, ServeTheFocusedTextField)
{
  AppFixture test;
  test.app.Event_NewDocument();
  Fenetre1* window = test.Front();
  QLineEdit* entry = window->Saisie();
  entry->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return entry->hasFocus(); }));
  QApplication::clipboard()->clear();
  entry->setText("hello");
  entry->setCursorPosition(5);
  test.app.RefreshMenus();
  Commands enabled = test.Enabled();
  EXPECT_FALSE(enabled.count(Command::EditCopy)) << "nothing selected";
  EXPECT_TRUE(enabled.count(Command::EditPaste)) << "an editable field";

  entry->selectAll();
  test.app.RefreshMenus();
  enabled = test.Enabled();
  for (Command item : {Command::EditCut, Command::EditCopy, Command::EditClear})
    EXPECT_TRUE(enabled.count(item)) << item;

  test.app.Dispatch(Command::EditCut);
  EXPECT_EQ(entry->text(), "");
  EXPECT_EQ(QApplication::clipboard()->text(), "hello");
  test.app.RefreshMenus();
  EXPECT_TRUE(test.Enabled().count(Command::EditPaste));
  EXPECT_TRUE(test.Enabled().count(Command::EditUndo));
  test.app.Dispatch(Command::EditPaste);
  test.app.Dispatch(Command::EditPaste);
  EXPECT_EQ(entry->text(), "hellohello");
  test.app.Dispatch(Command::EditUndo);
  EXPECT_EQ(entry->text(), "hello");

  entry->setReadOnly(true);
  entry->selectAll();
  test.app.RefreshMenus();
  enabled = test.Enabled();
  EXPECT_TRUE(enabled.count(Command::EditCopy));
  for (Command item : {Command::EditCut, Command::EditPaste, Command::EditClear, Command::EditUndo})
    EXPECT_FALSE(enabled.count(item)) << item;
  entry->setReadOnly(false);

  window->TableauControl()->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->TableauControl()->hasFocus(); }));
  test.app.RefreshMenus();
  for (Command item :
       {Command::EditUndo, Command::EditCut, Command::EditCopy, Command::EditPaste, Command::EditClear})
    EXPECT_FALSE(test.Enabled().count(item)) << item << " with the grid in focus";
}
