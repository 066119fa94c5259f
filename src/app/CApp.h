#pragma once

#include <QObject>
#include <memory>
#include <optional>
#include <string>

#include "app/HandOverQueue.h"
#include "dialogs/PaletteAccess.h"
#include "dialogs/WindowContext.h"
#include "platform/MenuHandlers.h"
#include "platform/OpenDocuments.h"
#include "platform/RecentDocumentFolder.h"

class Menu;
class MenuItemStates;
class MenuTarget;
class QKeyEvent;
class QMainWindow;
class QMdiArea;

// The application object: the frame window with its menu bar and document area, the menu
// commands that need no document (new, open, About), the dispatch of every command to the
// window in front, the enabling of the items, and the preferences file.
class CApp : public QObject
{
  Q_OBJECT

public:
  explicit CApp(PlatformServices services);
  ~CApp() override;

  // The start: Open, then a new document, or the document the program was started with.
  void Start(const std::optional<std::string>& documentPath);

  void Event_Open();
  void Event_NewDocument();
  void Event_OpenDocument(const std::optional<std::string>& path);
  // A later start on this display handed its document over (none: it had none). The frame
  // comes forward and the document opens as Fichier > Ouvrir opens it, once the program's
  // own start is over and no modal dialog is up (HandOverQueue).
  void Event_HandOver(const std::optional<std::string>& document);
  void Event_EnableMenuItems(MenuItemStates& items);
  void Event_Close();
  bool _FichierOuvrir_Action();
  bool _AppleAproposdeNumerale_Action();
  bool _FichierNouveau_Action();
  void ReadPrefs();
  void savePrefs();

  // Sends a chosen command to the window in front, then to the application when that window
  // has no handler for it or did not handle it.
  void Dispatch(Command command);
  // Sets every item's enabled state for the window now in front.
  void RefreshMenus();
  // Asks every window of the frame in turn and stops at the first that refuses; else closes
  // the palette last, writes the preferences and ends the event loop.
  bool Quit();

  QMainWindow* Frame() const { return frame_.get(); }
  QMdiArea* DocumentArea() const { return area_; }
  Menu* MenuBar() const { return menu_; }
  const WindowContext& Context() const { return context_; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void AddMenuHandlers();
  // The window whose commands the menu bar serves now: the palette when it is the active
  // window, else the active window of the document area; none when nothing is in front.
  MenuTarget* FrontTarget() const;
  // A key that is an enabled item's shortcut: the menu takes it before a text field does.
  bool IsMenuShortcut(const QKeyEvent& key) const;

  std::unique_ptr<QMainWindow> frame_;
  QMdiArea* area_ = nullptr;
  Menu* menu_ = nullptr;
  PaletteAccess palette_;
  RecentDocumentFolder recentFolder_;
  OpenDocuments openDocuments_;
  WindowContext context_;
  MenuHandlers handlers_;
  HandOverQueue handOvers_;
  bool quitting_ = false;
};
