#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "platform/Connection.h"
#include "platform/MenuTarget.h"
#include "view3d/View3DCore.h"
#include "view3d/qt/ToolStripSymbols.h"

class CTableau;
class Graph3DSurface;
class QFrame;
class QMdiSubWindow;
class QToolButton;

// The 3-D view of one sheet: a grey strip of ten buttons along the left edge (pans,
// turns, zooms) and the OpenGL surface filling the rest. It keeps its sheet alive, also
// after the sheet's own window has closed. The logic lives in View3DCore; this window
// builds the controls, forwards their events and keeps its frame in the program-wide
// values shared by every 3-D view. Opened on a document frame it lives there as a
// sub-window, like the sheet windows, and stays when its sheet's window closes. It deletes
// itself when closed.
class WindGraph3D : public QWidget, public MenuTarget
{
  Q_OBJECT

public:
  // A parent that is a document frame (QMdiArea) takes the view as a sub-window; any other
  // parent, or none, leaves it a window of its own.
  explicit WindGraph3D(QWidget* parent = nullptr);
  ~WindGraph3D() override;

  // Opens a new view on a sheet and shows it: the sheet's bounds are collected first, so
  // the buttons have a scene to step through before the first render. The view renders
  // again whenever the sheet asks for a repaint (a calculation, say), a cell is stored or
  // its display options change, so it never shows older values or options than the grid.
  static WindGraph3D* Open(std::shared_ptr<CTableau> sheet, QWidget* parent = nullptr);

  View3DCore& Core() { return *core_; }

  // The thirteen controls, by their names.
  QWidget* Rectangle1() const { return rectangle1_; }
  QToolButton* gauche() const { return gauche_; }
  QToolButton* droite() const { return droite_; }
  QToolButton* haut() const { return haut_; }
  QToolButton* bas() const { return bas_; }
  QToolButton* RotXmoins() const { return rotXmoins_; }
  QToolButton* rotXplus() const { return rotXplus_; }
  QToolButton* rotYmoins() const { return rotYmoins_; }
  QToolButton* rotYplus() const { return rotYplus_; }
  QToolButton* loupeplus() const { return loupeplus_; }
  QToolButton* loupemoins() const { return loupemoins_; }
  Graph3DSurface* Surface() const { return surface_; }
  QFrame* Placard1() const { return placard1_; }

  // The view has no keyboard commands: every key goes on to the default handling.
  bool Event_KeyDown(const QString& key);
  // A view never refuses to close; it stores its frame on the way.
  bool Event_CancelClose(bool appQuitting);
  void Event_Close();
  // The menu bar: the close item only, always enabled while the view is in front.
  const MenuHandlers& MenuCommands() const override { return handlers_; }
  void Event_EnableMenuItems(MenuItemStates& items) override;
  // The sub-window holding the view, or none when it is a window of its own.
  QMdiSubWindow* SubWindow() const;
  // The close command: closes this window as its close box does.
  bool _FichierFermer_Action();

protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void CreateControls();
  QToolButton* AddButton(const char* name, ToolStripSymbols::Symbol symbol, int left, int top, int size,
                         void (View3DCore::*action)());
  // Places the controls for the current size: the strip keeps its width, the surface stretches.
  void Layout();
  void Event_Open();
  // A painted window shows the sheet as it is now: the surface renders again.
  void Event_Paint();
  void StoreFrame() const;

  // Shared with the surface, which outlives this window's members (see Graph3DSurface).
  const std::shared_ptr<View3DCore> core_;
  QWidget* rectangle1_ = nullptr;
  QToolButton* gauche_ = nullptr;
  QToolButton* droite_ = nullptr;
  QToolButton* haut_ = nullptr;
  QToolButton* bas_ = nullptr;
  QToolButton* rotXmoins_ = nullptr;
  QToolButton* rotXplus_ = nullptr;
  QToolButton* rotYmoins_ = nullptr;
  QToolButton* rotYplus_ = nullptr;
  QToolButton* loupeplus_ = nullptr;
  QToolButton* loupemoins_ = nullptr;
  Graph3DSurface* surface_ = nullptr;
  QFrame* placard1_ = nullptr;
  MenuHandlers handlers_;
  // Dropped with the view, before its surface goes.
  Connection sheetRepaint_;
  Connection sheetChange_;
};
