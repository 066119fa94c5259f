/*
 * Builds and runs the 3-D view's window. The constructor picks the parent, sizes the window, gives
 * the core its Alt-key query and its render request, adds the close command, wraps the view in a
 * sub-window when the parent is a document frame, then lays out the controls and restores the
 * saved frame. Open collects the sheet's bounds, ties the sheet's repaint and change signals to
 * Event_Paint, hands the sheet to the core and shows the view. Every repaint path ends in
 * surface_->update(). Closing stores the frame into the values that all 3-D views share.
 */
#include "view3d/qt/WindGraph3D.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "platform/MenuItemStates.h"
#include "platform/qt/SavedFrame.h"
#include "platform/qt/WindowCloseEvent.h"
#include "prefs/WindowFramePrefs.h"
#include "sheet/CTableau.h"
#include "texts/TextFenetre.h"
#include "view3d/qt/Graph3DSurface.h"

namespace {

constexpr int kDesignWidth = 485;
constexpr int kDesignHeight = 377;
constexpr int kMinimumSide = 140;
constexpr int kMaximumSide = 32000;
constexpr int kStripWidth = 46;
// The surface stops short of the bottom edge, where the white background shows.
constexpr int kSurfaceBottomGap = 3;
constexpr int kPlacardWidth = 4;
const QColor kStripGrey(193, 193, 204);
// Shared by every 3-D view.
const SavedFrame kSavedFrame{PrefGraph3DLeft, PrefGraph3DTop, PrefGraph3DHeight, PrefGraph3DWidth};

// The widget paints its whole area in colour under what it draws.
void SetBackground(QWidget* widget, const QColor& colour)
{
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

} // namespace

// A document frame is not made the parent here: the view starts parentless as a window, and
// addSubWindow below moves it into a sub-window of that frame.
WindGraph3D::WindGraph3D(QWidget* parent)
    : QWidget(qobject_cast<QMdiArea*>(parent) != nullptr ? nullptr : parent, Qt::Window),
      core_(std::make_shared<View3DCore>())
{
  setWindowTitle(QString::fromStdString(TextFenetre::Graphique()));
  resize(kDesignWidth, kDesignHeight);
  setMinimumSize(kMinimumSide, kMinimumSide);
  setMaximumSize(kMaximumSide, kMaximumSide);
  SetBackground(this, Qt::white);
  // Nothing keeps a view but its window: closing it releases the view and its sheet.
  setAttribute(Qt::WA_DeleteOnClose);

  // The core asks for the Alt key's state at the moment it needs it, rather than reading it from
  // the last event.
  core_->SetAltKeyQuery([] { return (QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier) != 0; });
  // The controls must exist before the render request is built, because the request captures
  // surface_ as it stands; built earlier, it would hold a null pointer and never render.
  CreateControls();
  // The core may outlive the surface by a moment (the window's members go first): a request
  // then finds no surface.
  core_->SetRenderRequest([surface = QPointer<Graph3DSurface>(surface_)] {
    if (surface) surface->update();
  });
  handlers_.Add(Command::FichierFermer, [this] { return _FichierFermer_Action(); });
  if (auto* area = qobject_cast<QMdiArea*>(parent)) {
    QMdiSubWindow* sub = area->addSubWindow(this);
    // Closing the sub-window then deletes the sub-window as well as the view inside it.
    sub->setAttribute(Qt::WA_DeleteOnClose);
  }
  // The controls are laid out once here; any later change of size lays them out again through
  // resizeEvent.
  Layout();
  Event_Open();
}

WindGraph3D::~WindGraph3D() = default;

WindGraph3D* WindGraph3D::Open(std::shared_ptr<CTableau> sheet, QWidget* parent)
{
  if (sheet != nullptr) sheet->ScanMinMax();
  auto* view = new WindGraph3D(parent);
  if (sheet != nullptr) {
    view->sheetRepaint_ = sheet->RepaintRequested.Connect([view] { view->Event_Paint(); });
    // A cell stored or emptied and new display options show at once, as a calculation
    // does; a parameter text shows nothing before the next calculation, and a label
    // nothing in a view.
    view->sheetChange_ = sheet->Changed.Connect([view](const SheetChange& change) {
      if (change.what == SheetChange::What::CellReplaced || change.what == SheetChange::What::Layout)
        view->Event_Paint();
    });
  }
  // The sheet is moved into the core only after the connections are made, so sheet is empty past
  // this line. A null sheet leaves the core with no sheet and nothing connected.
  view->core_->oTableau = std::move(sheet);
  // In a document frame the sub-window is shown, which shows the view inside it; otherwise the
  // view is a top-level window and is shown directly.
  if (QMdiSubWindow* sub = view->SubWindow()) {
    sub->show();
  } else {
    view->show();
  }
  return view;
}

void WindGraph3D::CreateControls()
{
  rectangle1_ = new QWidget(this);
  rectangle1_->setObjectName("Rectangle1");
  SetBackground(rectangle1_, kStripGrey);

  using Symbol = ToolStripSymbols::Symbol;
  // Geometry is in the strip's pixels: left, top, then one side of a square. The 22-pixel pans
  // form a cross. Left at 0 and right at 23 share top 93 and fill the 46-pixel strip with one
  // pixel between them. Up at 70 and down at 116 share left 11.
  gauche_ = AddButton("gauche", Symbol::PanLeft, 0, 93, 22, &View3DCore::gauche_Action);
  droite_ = AddButton("droite", Symbol::PanRight, 23, 93, 22, &View3DCore::droite_Action);
  haut_ = AddButton("haut", Symbol::PanUp, 11, 70, 22, &View3DCore::haut_Action);
  bas_ = AddButton("bas", Symbol::PanDown, 11, 116, 22, &View3DCore::bas_Action);
  // The six 20-pixel turn and zoom buttons sit in two columns, at left 1 and 23, on rows at tops
  // 7, 28 and 49.
  rotXmoins_ = AddButton("RotXmoins", Symbol::TurnXMinus, 1, 49, 20, &View3DCore::RotXmoins_Action);
  rotXplus_ = AddButton("rotXplus", Symbol::TurnXPlus, 23, 49, 20, &View3DCore::rotXplus_Action);
  rotYmoins_ = AddButton("rotYmoins", Symbol::TurnYMinus, 1, 28, 20, &View3DCore::rotYmoins_Action);
  rotYplus_ = AddButton("rotYplus", Symbol::TurnYPlus, 1, 7, 20, &View3DCore::rotYplus_Action);
  loupeplus_ = AddButton("loupeplus", Symbol::ZoomIn, 23, 7, 20, &View3DCore::loupeplus_Action);
  loupemoins_ = AddButton("loupemoins", Symbol::ZoomOut, 23, 28, 20, &View3DCore::loupemoins_Action);

  surface_ = new Graph3DSurface(core_, this);
  surface_->setObjectName("Surface");

  // Created after the surface, so it lies over the surface's first pixel columns.
  placard1_ = new QFrame(this);
  placard1_->setObjectName("Placard1");
  placard1_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  placard1_->setLineWidth(1);
}

QToolButton* WindGraph3D::AddButton(const char* name, ToolStripSymbols::Symbol symbol, int left, int top,
                                    int size, void (View3DCore::*action)())
{
  auto* button = new QToolButton(rectangle1_);
  button->setObjectName(name);
  button->setGeometry(left, top, size, size);
  // A symbol and no caption.
  button->setIcon(ToolStripSymbols::Icon(symbol));
  button->setFocusPolicy(Qt::NoFocus);
  // Each button holds its own share of the core and calls, through the member pointer, the one
  // argument-free action it was given.
  connect(button, &QToolButton::clicked, this, [core = core_, action] { ((*core).*action)(); });
  return button;
}

void WindGraph3D::Layout()
{
  // The surface and the placard stop 3 pixels short of the bottom, clamped at zero. At the design
  // size of 485 by 377, the strip is 46 by 377, the surface 439 by 374 at x 46, and the placard 4
  // by 374 over the surface's left edge.
  const int surfaceHeight = std::max(0, height() - kSurfaceBottomGap);
  rectangle1_->setGeometry(0, 0, kStripWidth, height());
  surface_->setGeometry(kStripWidth, 0, std::max(0, width() - kStripWidth), surfaceHeight);
  placard1_->setGeometry(kStripWidth, 0, kPlacardWidth, surfaceHeight);
}

void WindGraph3D::resizeEvent(QResizeEvent* event)
{
  QWidget::resizeEvent(event);
  Layout();
}

void WindGraph3D::paintEvent(QPaintEvent* event)
{
  QWidget::paintEvent(event);
  // Every paint of the window asks for another render. update only schedules a paint, so several
  // requests in a row merge into one.
  Event_Paint();
}

void WindGraph3D::Event_Paint()
{
  surface_->update();
}

QMdiSubWindow* WindGraph3D::SubWindow() const
{
  return qobject_cast<QMdiSubWindow*>(parentWidget());
}

void WindGraph3D::Event_Open()
{
  // The saved frame replaces the design size set in the constructor, and any resize this causes
  // lays out the controls again.
  kSavedFrame.ApplyTo(*this);
  setCursor(Qt::ArrowCursor);
}

void WindGraph3D::StoreFrame() const
{
  kSavedFrame.StoreFrom(*this);
}

bool WindGraph3D::Event_KeyDown(const QString&)
{
  return false;
}

void WindGraph3D::keyPressEvent(QKeyEvent* event)
{
  // Event_KeyDown always returns false here, so every key reaches QWidget's default handling.
  if (!Event_KeyDown(event->text())) QWidget::keyPressEvent(event);
}

bool WindGraph3D::Event_CancelClose(bool)
{
  StoreFrame();
  return false;
}

void WindGraph3D::Event_Close()
{
  StoreFrame();
}

void WindGraph3D::closeEvent(QCloseEvent* event)
{
  TakeCloseEvent(*this, event);
}

void WindGraph3D::Event_EnableMenuItems(MenuItemStates& items)
{
  items.SetEnabled(Command::FichierFermer, true);
}

bool WindGraph3D::_FichierFermer_Action()
{
  // Inside a document frame the sub-window is closed, not the view, so the wrapper goes too. Both
  // paths return the same false value, which the handler registered in the constructor passes on.
  if (QMdiSubWindow* sub = SubWindow()) {
    sub->close();
    return false;
  }
  close();
  return false;
}
