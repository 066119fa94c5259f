#include "app/CApp.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "app/Menu.h"
#include "app/MenuTable.h"
#include "app/TextFieldEditItems.h"
#include "dialogs/DialAbout.h"
#include "dialogs/caracteristics.h"
#include "files/AtomicFileSave.h"
#include "platform/FileChooser.h"
#include "platform/OpenDocument.h"
#include "platform/PreferencesLocation.h"
#include "platform/qt/FrameInFront.h"
#include "platform/qt/OpenGLFrame.h"
#include "platform/qt/ReachableDocumentArea.h"
#include "platform/qt/SubWindowCloseKey.h"
#include "prefs/PrefsFile.h"
#include "shapes/EveryClassCellMaker.h"
#include "sheet/CTableau.h"
#include "sheet/Module1.h"
#include "sheetwindow/CTitreCol.h"
#include "sheetwindow/CTitreRangees.h"
#include "sheetwindow/Fenetre1.h"
#include "texts/mMenu.h"

namespace {

// The coded message for a failure that has no code of its own.
constexpr int kOtherError = 0;
// Thirteen short lines: what lies beyond the first few kilobytes is never a value.
constexpr qint64 kMostPrefsRead = 64 * 1024;

// The document area of a frame made before the palette access that needs it.
QMdiArea* NewDocumentArea(QMainWindow& frame)
{
  auto* area = new ReachableDocumentArea(&frame);
  frame.setCentralWidget(area);
  return area;
}

std::optional<std::string> PrefsPath(const PlatformServices& services)
{
  const std::optional<std::string> folder = services.preferences.PreferencesFolder();
  if (!folder) return std::nullopt;
  return *folder + "/" + PrefsFile::kFileName;
}

} // namespace

CApp::CApp(PlatformServices services)
    : frame_(std::make_unique<QMainWindow>()), area_(NewDocumentArea(*frame_)),
      palette_(frame_.get(), area_), context_{services, area_, &palette_, &recentFolder_, &openDocuments_},
      handOvers_(*frame_, [this](const std::optional<std::string>& document) {
        // Handed over as the quit ended: no window opens in a frame that is going.
        if (quitting_) return;
        ShowFrameInFront(*frame_);
        Event_OpenDocument(document);
      })
{
  PrepareForOpenGLViews(*frame_);
  menu_ = new Menu(frame_.get());
  frame_->setMenuBar(menu_);
  frame_->installEventFilter(this);
  // Sub-windows are the viewport's children: each one loses its system menu's Ctrl+W there.
  area_->viewport()->installEventFilter(this);
  // Every key first offers itself as a shortcut: the items' states must be current by then,
  // since a disabled item lets its key through to the text field that has the focus.
  qApp->installEventFilter(this);
  connect(menu_, &Menu::Chosen, this, &CApp::Dispatch);
  connect(menu_, &Menu::AboutToShow, this, &CApp::RefreshMenus);
  connect(qApp, &QApplication::focusChanged, this, &CApp::RefreshMenus);
  connect(area_, &QMdiArea::subWindowActivated, this, &CApp::RefreshMenus);
  AddMenuHandlers();
  RefreshMenus();
}

CApp::~CApp()
{
  qApp->removeEventFilter(this);
}

void CApp::AddMenuHandlers()
{
  handlers_.Add(Command::FichierOuvrir, [this] { return _FichierOuvrir_Action(); });
  handlers_.Add(Command::AppleAproposdeNumerale, [this] { return _AppleAproposdeNumerale_Action(); });
  handlers_.Add(Command::FichierNouveau, [this] { return _FichierNouveau_Action(); });
  handlers_.Add(Command::FileQuit, [this] { return Quit(); });
  for (Command item : TextFieldEditItems::kCommands)
    handlers_.Add(item, [item] { return TextFieldEditItems::Run(item); });
}

void CApp::Start(const std::optional<std::string>& documentPath)
{
  Event_Open();
  if (documentPath) {
    Event_OpenDocument(documentPath);
  } else {
    Event_NewDocument();
  }
  handOvers_.StartIsOver();
}

void CApp::Event_Open()
{
  frame_->setWindowTitle("Cubenor");
  frame_->showMaximized();
  ReadPrefs();
  // The first document opens once the About box has been clicked away.
  (new DialAbout)->exec();
}

void CApp::Event_NewDocument()
{
  Fenetre1* window = Fenetre1::Create(context_);
  palette_.OpenPalette();
  window->activateWindow();
  area_->setActiveSubWindow(window->SubWindow());
  window->Saisie()->setFocus();
}

void CApp::Event_OpenDocument(const std::optional<std::string>& path)
{
  if (!path) return;
  // A document already open comes to the front as it stands, changes and all: a second copy
  // of it would save over the first.
  if (OpenDocument* open = openDocuments_.TiedTo(*path)) {
    open->BringToFront();
    return;
  }
  // Checked before a window stands: a file that cannot be read leaves no empty window. The
  // path is the file system's bytes, whatever their encoding.
  std::error_code error;
  std::ifstream in;
  if (std::filesystem::is_regular_file(*path, error)) in.open(*path, std::ios::binary);
  if (!in.is_open()) {
    Module1::MsgErreur(kOtherError);
    return;
  }
  Fenetre1* window = Fenetre1::Create(context_);
  CTableau& sheet = window->Tableau();
  const bool whole = sheet.ReadTableau(in, EveryClassCellMaker());
  // What could be read of a damaged file opens as a new document: a save must not write the
  // part that was read over the damaged original.
  window->SetCurrentFile(whole ? path : std::nullopt);
  // The window notes the folder of a file it takes; a damaged one gives a new document, whose
  // first save starts in the file's folder all the same.
  if (!whole) recentFolder_.NoteDocument(*path);
  window->SelCellule(sheet.xCell, sheet.yCell);
  window->FollowSheet();
  // The cells recovered from a damaged file are in no file yet: they can be saved, and
  // closing asks before throwing them away.
  if (!whole) sheet.Modif = true;
}

void CApp::Event_HandOver(const std::optional<std::string>& document)
{
  handOvers_.Add(document);
}

void CApp::Event_EnableMenuItems(MenuItemStates& items)
{
  items.SetEnabled(Command::FichierOuvrir, true);
  items.SetEnabled(Command::AppleAproposdeNumerale, true);
  items.SetEnabled(Command::FichierNouveau, true);
}

void CApp::Event_Close()
{
  savePrefs();
}

bool CApp::_FichierOuvrir_Action()
{
  Event_OpenDocument(context_.services.files.ChooseFileToOpen(mMenu::mOuvrir(), "document (*.cbn)"));
  return false;
}

bool CApp::_AppleAproposdeNumerale_Action()
{
  (new DialAbout)->show();
  return false;
}

bool CApp::_FichierNouveau_Action()
{
  Event_NewDocument();
  return false;
}

void CApp::ReadPrefs()
{
  QByteArray text;
  if (const std::optional<std::string> path = PrefsPath(context_.services)) {
    QFile file(QFile::decodeName(QByteArray::fromStdString(*path)));
    if (file.open(QIODevice::ReadOnly)) text = file.read(kMostPrefsRead);
  }
  PrefsFile::SetCurrent(
      PrefsFile::Read(std::string_view(text.constData(), static_cast<std::size_t>(text.size()))));
}

void CApp::savePrefs()
{
  const std::optional<std::string> path = PrefsPath(context_.services);
  if (!path) return;
  QDir().mkpath(QFileInfo(QFile::decodeName(QByteArray::fromStdString(*path))).path());
  const std::string text = PrefsFile::Write(PrefsFile::Current());
  // Whole or not at all: a full disk at quit leaves the last run's file as it was.
  SaveFileAtomically(*path, [&text](std::ostream& out) {
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    return static_cast<bool>(out);
  });
}

MenuTarget* CApp::FrontTarget() const
{
  QWidget* active = QApplication::activeWindow();
  if (caracteristics* palette = palette_.Existing(); palette != nullptr && active == palette) return palette;
  if (QMdiSubWindow* sub = area_->activeSubWindow()) return dynamic_cast<MenuTarget*>(sub->widget());
  return nullptr;
}

void CApp::Dispatch(Command command)
{
  if (MenuTarget* target = FrontTarget()) {
    if (target->MenuCommands().Run(command) == true) {
      RefreshMenus();
      return;
    }
  }
  handlers_.Run(command);
  // Quitting ended with the frame's windows closed: nothing is left to enable.
  if (!quitting_) RefreshMenus();
}

void CApp::RefreshMenus()
{
  menu_->DisableAllItems();
  Event_EnableMenuItems(*menu_);
  TextFieldEditItems::Enable(*menu_);
  if (MenuTarget* target = FrontTarget()) target->Event_EnableMenuItems(*menu_);
}

bool CApp::IsMenuShortcut(const QKeyEvent& key) const
{
  const QKeySequence pressed(key.keyCombination());
  for (const MenuTable::Entry& entry : MenuTable::Entries()) {
    if (entry.shortcut.empty() || !entry.command || TextFieldEditItems::IsEditItem(*entry.command)) continue;
    const QAction* item = menu_->Item(*entry.command);
    if (item->isEnabled() && item->shortcut() == pressed) return true;
  }
  return false;
}

bool CApp::eventFilter(QObject* watched, QEvent* event)
{
  switch (event->type()) {
  case QEvent::ShortcutOverride:
    // Filtered here, the text field does not claim the key (Ctrl+K deletes to the end of a
    // line edit's text) and the enabled item's shortcut runs.
    // Only in the frame, where the bar's shortcuts apply: a dialog's field keeps its keys.
    if (!quitting_ && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == frame_.get()) {
      RefreshMenus();
      if (IsMenuShortcut(*static_cast<QKeyEvent*>(event))) return true;
    }
    break;
  case QEvent::ChildPolished:
    if (watched == area_->viewport()) {
      if (auto* sub = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(event)->child()))
        RemoveSystemMenuCtrlW(*sub);
    }
    break;
  case QEvent::Close:
    // The frame's close box quits as the Quit item does, and may be refused the same way.
    if (watched == frame_.get() && !quitting_) {
      if (!Quit()) event->ignore();
      return !event->isAccepted();
    }
    break;
  default:
    break;
  }
  return QObject::eventFilter(watched, event);
}

bool CApp::Quit()
{
  // One window at a time, in the order they were opened: the first refusal ends the quit
  // and the windows after it are not asked (the area's close-all would go on).
  for (QMdiSubWindow* sub : area_->subWindowList()) {
    if (sub->isHidden()) continue;
    if (!sub->close()) return false;
  }
  quitting_ = true;
  palette_.BeginQuitting();
  if (caracteristics* palette = palette_.Existing()) palette->close();
  Event_Close();
  // The closes may have brought a 3-D view forward, resized: the frame lets go of the view's
  // old surface at its next frame, which must come before the quit ends the frame's drawing.
  ReleaseReplacedOpenGLSurfaces(*frame_);
  QApplication::quit();
  return true;
}
