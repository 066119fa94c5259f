// The sheet window itself: its controls, opening, scrolling and closing.
#include "sheetwindow/Fenetre1.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "dialogs/PaletteAccess.h"
#include "dialogs/caracteristics.h"
#include "platform/OpenDocuments.h"
#include "platform/qt/SavedFrame.h"
#include "platform/qt/SubWindowInFront.h"
#include "platform/qt/WindowCloseEvent.h"
#include "prefs/WindowFramePrefs.h"
#include "sheet/CTableau.h"
#include "sheetwindow/CTitreCol.h"
#include "sheetwindow/CTitreRangees.h"
#include "sheetwindow/EntryLimitValidator.h"
#include "sheetwindow/SheetControl.h"
#include "sheetwindow/SheetScrolling.h"
#include "sheetwindow/SheetWindowLayout.h"
#include "sheetwindow/ValidationCanvas.h"

namespace {

constexpr int kMinimumWidth = 300;
constexpr int kMinimumHeight = 200;
constexpr int kMaximumSide = 32000;
// Shared by every sheet window.
const SavedFrame kSavedFrame{PrefFenetreLeft, PrefFenetreTop, PrefFenetreHeight, PrefFenetreWidth};

void ApplyRange(QScrollBar& bar, const SheetScrolling::BarRange& range)
{
  bar.setRange(0, range.maximum);
  bar.setPageStep(range.page);
  bar.setSingleStep(range.line);
}

// An offset the bar can show: from 0 to its maximum.
std::int64_t WithinBar(const QScrollBar& bar, std::int64_t offset)
{
  return std::clamp<std::int64_t>(offset, bar.minimum(), bar.maximum());
}

} // namespace

Fenetre1* Fenetre1::Create(const WindowContext& context)
{
  auto* window = new Fenetre1(context);
  QMdiSubWindow* sub = context.frame->addSubWindow(window);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  window->Event_Open();
  sub->show();
  return window;
}

Fenetre1::Fenetre1(const WindowContext& context) : context_(context), sheet_(std::make_shared<CTableau>())
{
  SetCurrentFile(std::nullopt);
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  setMaximumSize(kMaximumSide, kMaximumSide);
  resize(SheetWindowLayout::kDesignWidth, SheetWindowLayout::kDesignHeight);
  setAttribute(Qt::WA_DeleteOnClose);
  setAutoFillBackground(true);
  QPalette background = palette();
  background.setColor(QPalette::Window, Qt::white);
  setPalette(background);
  CreateControls();
  AddMenuHandlers();
  PlaceControls();
  openDocumentConnection_ = context_.openDocuments->Join(*this);
}

Fenetre1::~Fenetre1() = default;

QMdiSubWindow* Fenetre1::SubWindow() const
{
  return qobject_cast<QMdiSubWindow*>(parentWidget());
}

void Fenetre1::BringToFront()
{
  if (QMdiSubWindow* sub = SubWindow()) ShowSubWindowInFront(*sub);
  saisie_->setFocus();
}

void Fenetre1::CreateControls()
{
  tableau_ = new SheetControl(sheet_, this);
  clickConnection_ = sheet_->ClickCell.Connect(
      [this](std::int64_t column, std::int64_t row) { Tableau_ClickCell(column, row); });
  connect(tableau_, &SheetControl::WheelTurned, this,
          [this](std::int64_t x, std::int64_t y, std::int64_t dx, std::int64_t dy) {
            Tableau_MouseWheel(x, y, dx, dy);
          });
  repaintConnection_ = sheet_->RepaintRequested.Connect([this] { tableau_->repaint(); });
  changeConnection_ = sheet_->Changed.Connect([this](const SheetChange& change) { Tableau_Changed(change); });
  getCellConnection_ = sheet_->GetCell.Connect(
      [palettes = context_.palette](std::shared_ptr<CCellule> cell, std::shared_ptr<CTableau> sheet) {
        if (caracteristics* palette = palettes->OpenPalette())
          palette->GetCell(std::move(cell), std::move(sheet));
      });

  scrollBarHori_ = new QScrollBar(Qt::Horizontal, this);
  scrollBarHori_->setObjectName("ScrollBarHori");
  scrollBarHori_->setTracking(false);
  connect(scrollBarHori_, &QScrollBar::valueChanged, this, [this] { ScrollBarHori_ValueChanged(); });
  scrollBarVert_ = new QScrollBar(Qt::Vertical, this);
  scrollBarVert_->setObjectName("ScrollBarVert");
  scrollBarVert_->setTracking(false);
  connect(scrollBarVert_, &QScrollBar::valueChanged, this, [this] { ScrollBarVert_ValueChanged(); });

  titreCol_ = new CTitreCol(this);
  titreRangees_ = new CTitreRangees(this);

  saisie_ = new QLineEdit(this);
  saisie_->setObjectName("Saisie");
  saisie_->setToolTip(
      QString::fromUtf8("Champ pour l'\u00e9dition du contenu d'une cellule texte ou num\u00e9rique. "
                        "Permet \u00e9galement de donner un nom \u00e0 une entit\u00e9 graphique."));
  // Not the field's own maximum length, which would also cut a longer text read from a document.
  entryLimit_ = new EntryLimitValidator(saisie_);
  saisie_->setValidator(entryLimit_);
  saisie_->installEventFilter(this);

  validation_ = new ValidationCanvas(this);
  connect(validation_, &ValidationCanvas::Pressed, this,
          [this](int x, int y) { Validation_MouseDown(x, y); });
}

void Fenetre1::PlaceControls()
{
  const auto rects = SheetWindowLayout::Place(width(), height());
  QWidget* controls[SheetWindowLayout::kControls] = {tableau_,      scrollBarHori_, scrollBarVert_, titreCol_,
                                                     titreRangees_, saisie_,        validation_};
  for (int i = 0; i < SheetWindowLayout::kControls; ++i) {
    const SheetWindowLayout::Rect& r = rects[static_cast<std::size_t>(i)];
    controls[i]->setGeometry(r.left, r.top, r.width, r.height);
  }
}

void Fenetre1::resizeEvent(QResizeEvent* event)
{
  QWidget::resizeEvent(event);
  PlaceControls();
  // The bars follow the grid's new size, so every row and column can still be reached.
  SetScrollRanges();
}

void Fenetre1::Event_Open()
{
  kSavedFrame.ApplyTo(*this);
  // Applied at once: the scroll ranges below read the grid's size.
  PlaceControls();
  sheet_->InitTableau(CTableau::kNewSheetRows, CTableau::kNewSheetColumns, CTableau::kNewSheetRowHeight,
                      CTableau::kNewSheetColumnWidth);
  FollowSheet();
  myFolderItem.reset();
}

void Fenetre1::SetScrollRanges()
{
  {
    // A narrower range moves a bar; the view follows below, in one move.
    const QSignalBlocker quietHori(scrollBarHori_);
    const QSignalBlocker quietVert(scrollBarVert_);
    ApplyRange(*scrollBarHori_,
               SheetScrolling::Range(sheet_->NbColonnes, sheet_->LargColonnes, tableau_->width()));
    ApplyRange(*scrollBarVert_,
               SheetScrolling::Range(sheet_->NbRangees, sheet_->HautRangees, tableau_->height()));
  }
  // The view stays at the sheet's offsets (reset by a document read into it), brought within
  // the new ranges. A view already there is left alone: a resized window repaints anyway.
  const std::int64_t x = WithinBar(*scrollBarHori_, sheet_->Xpos);
  const std::int64_t y = WithinBar(*scrollBarVert_, sheet_->Ypos);
  const bool there = sheet_->Xpos == x && titreCol_->Xpos == x && scrollBarHori_->value() == x &&
                     sheet_->Ypos == y && titreRangees_->Ypos == y && scrollBarVert_->value() == y;
  if (!there) ScrollTo(x, y);
}

void Fenetre1::ScrollTo(std::int64_t x, std::int64_t y)
{
  x = WithinBar(*scrollBarHori_, x);
  y = WithinBar(*scrollBarVert_, y);
  {
    // The bars' own handlers would only move the view here again.
    const QSignalBlocker quietHori(scrollBarHori_);
    const QSignalBlocker quietVert(scrollBarVert_);
    sheet_->Ypos = y;
    titreRangees_->Ypos = y;
    scrollBarVert_->setValue(static_cast<int>(y));
    sheet_->Xpos = x;
    titreCol_->Xpos = x;
    scrollBarHori_->setValue(static_cast<int>(x));
  }
  tableau_->repaint();
  titreRangees_->repaint();
  titreCol_->repaint();
}

void Fenetre1::ScrollBarHori_ValueChanged()
{
  ScrollTo(scrollBarHori_->value(), sheet_->Ypos);
}

void Fenetre1::ScrollBarVert_ValueChanged()
{
  ScrollTo(sheet_->Xpos, scrollBarVert_->value());
}

void Fenetre1::Tableau_Changed(const SheetChange& change)
{
  switch (change.what) {
  case SheetChange::What::CellReplaced:
  case SheetChange::What::Label:
    tableau_->repaint();
    break;
  case SheetChange::What::Layout:
    // The strips and the grid show the new sizes, and the scroll bars follow the grid's new
    // size, so that every cell can still be reached.
    FollowSheet();
    break;
  case SheetChange::What::ParameterText:
    // Nothing of it shows before the sheet is calculated again.
    break;
  }
}

bool Fenetre1::Tableau_MouseWheel(std::int64_t, std::int64_t, std::int64_t dx, std::int64_t dy)
{
  // One step is one row down, or one pixel to the right.
  const std::int64_t v =
      SheetScrolling::WheelOffset(sheet_->Ypos, dy, sheet_->HautRangees, scrollBarVert_->maximum());
  const std::int64_t h = SheetScrolling::WheelOffset(sheet_->Xpos, dx, 1, scrollBarHori_->maximum());
  ScrollTo(h, v);
  return true;
}

bool Fenetre1::Event_KeyDown(const QString&)
{
  return false;
}

void Fenetre1::Event_Deactivate() {}

bool Fenetre1::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == saisie_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Return:
      return Saisie_KeyDown("\r", false);
    case Qt::Key_Enter:
      return Saisie_KeyDown("\x03", false);
    case Qt::Key_Tab:
      return Saisie_KeyDown("\t", key->modifiers().testFlag(Qt::ShiftModifier));
    case Qt::Key_Backtab:
      return Saisie_KeyDown("\t", true);
    default:
      break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void Fenetre1::StoreFrame() const
{
  kSavedFrame.StoreFrom(*this);
}

void Fenetre1::closeEvent(QCloseEvent* event)
{
  TakeCloseEvent(*this, event);
}

void Fenetre1::Event_Close()
{
  StoreFrame();
  clickConnection_.Disconnect();
  repaintConnection_.Disconnect();
  changeConnection_.Disconnect();
  getCellConnection_.Disconnect();
  openDocumentConnection_.Disconnect();
  if (caracteristics* palette = context_.palette->OpenPalette()) palette->GetCell(nullptr, nullptr);
}
