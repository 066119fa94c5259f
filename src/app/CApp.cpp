#include "app/CApp.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <fstream>

#include "app/Menu.h"
#include "app/texts/mMenu.h"
#include "dialogs/DialAbout.h"
#include "dialogs/caracteristics.h"
#include "platform/FileChooser.h"
#include "shapes/CellFactory.h"
#include "sheet/CTableau.h"
#include "sheetwindow/CTitreCol.h"
#include "sheetwindow/CTitreRangees.h"
#include "sheetwindow/Fenetre1.h"

namespace {

// The document area of a frame made before the palette access that needs it.
QMdiArea* NewDocumentArea(QMainWindow& frame)
{
  auto* area = new QMdiArea(&frame);
  frame.setCentralWidget(area);
  return area;
}

} // namespace

CApp::CApp(PlatformServices services)
    : frame_(std::make_unique<QMainWindow>()), area_(NewDocumentArea(*frame_)), palette_(frame_.get(), area_),
      context_{services, area_, &palette_}
{
  menu_ = new Menu(frame_.get());
  frame_->setMenuBar(menu_);
  connect(menu_, &Menu::Chosen, this, [this](const QString& name) { Dispatch(name.toStdString()); });
  connect(menu_, &Menu::AboutToShow, this, &CApp::RefreshMenus);
  connect(qApp, &QApplication::focusChanged, this, &CApp::RefreshMenus);
  connect(area_, &QMdiArea::subWindowActivated, this, &CApp::RefreshMenus);
  AddMenuHandlers();
  RefreshMenus();
}

CApp::~CApp() = default;

void CApp::AddMenuHandlers()
{
  handlers_.Add("FichierOuvrir", [this] { return _FichierOuvrir_Action(); });
  handlers_.Add("AppleAproposdeNumerale", [this] { return _AppleAproposdeNumerale_Action(); });
  handlers_.Add("FichierNouveau", [this] { return _FichierNouveau_Action(); });
  handlers_.Add("FileQuit", [this] { return Quit(); });
}

void CApp::Start(const std::optional<std::string>& documentPath)
{
  Event_Open();
  if (documentPath) {
    Event_OpenDocument(documentPath);
  } else {
    Event_NewDocument();
  }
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
  palette_.Palette();
  window->activateWindow();
  area_->setActiveSubWindow(window->SubWindow());
  window->Saisie()->setFocus();
}

void CApp::Event_OpenDocument(const std::optional<std::string>& path)
{
  if (!path) return;
  Fenetre1* window = Fenetre1::Create(context_);
  std::ifstream in(*path, std::ios::binary);
  CTableau& sheet = window->Tableau();
  sheet.ReadTableau(in, CellFactory::AllCells());
  window->myFolderItem = *path;
  window->setWindowTitle(QFileInfo(QString::fromStdString(*path)).fileName());
  window->SelCellule(sheet.xCell, sheet.yCell);
  window->TitreCol()->InitTitreCol(sheet.NbColonnes, sheet.LargColonnes);
  window->TitreRangees()->InitTitreRangees(sheet.NbRangees, sheet.HautRangees);
  window->SetScrollRanges();
}

void CApp::Event_EnableMenuItems(MenuItemStates& items)
{
  items.SetEnabled("FichierOuvrir", true);
  items.SetEnabled("AppleAproposdeNumerale", true);
  items.SetEnabled("FichierNouveau", true);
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

void CApp::ReadPrefs() {}

void CApp::savePrefs() {}

MenuTarget* CApp::FrontTarget() const
{
  QWidget* active = QApplication::activeWindow();
  if (caracteristics* palette = palette_.Existing(); palette != nullptr && active == palette) return palette;
  if (QMdiSubWindow* sub = area_->activeSubWindow()) return dynamic_cast<MenuTarget*>(sub->widget());
  return nullptr;
}

void CApp::Dispatch(const std::string& itemName)
{
  if (MenuTarget* target = FrontTarget()) {
    if (target->MenuCommands().Run(itemName) == true) {
      RefreshMenus();
      return;
    }
  }
  handlers_.Run(itemName);
  RefreshMenus();
}

void CApp::RefreshMenus()
{
  menu_->DisableAllItems();
  Event_EnableMenuItems(*menu_);
  if (MenuTarget* target = FrontTarget()) target->Event_EnableMenuItems(*menu_);
}

bool CApp::Quit()
{
  for (QMdiSubWindow* sub : area_->subWindowList()) {
    if (!sub->close()) return false;
  }
  palette_.BeginQuitting();
  if (caracteristics* palette = palette_.Existing()) palette->close();
  Event_Close();
  QApplication::quit();
  return true;
}
