/*
 * Builds the palette window and its three-column list, fills the list from a shape cell through
 * ListParameterRows, and routes edits and keys through PaletteItemDelegate. GetCell commits any
 * open edit, swaps the kept cell and sheet, then rebuilds the list with its signals blocked, so
 * itemChanged fires only for user edits. Those edits become text-only changes on the sheet.
 * Return, Enter and Tab pick a target row through PaletteNavigation and reopen the editor there.
 * Closing stores the frame, commits the edit, drops the cell and sheet and sets closed_.
 */
#include "dialogs/caracteristics.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>
#include <utility>

#include "dialogs/PaletteItemDelegate.h"
#include "dialogs/PaletteNavigation.h"
#include "dialogs/PaletteRows.h"
#include "platform/MenuItemStates.h"
#include "platform/qt/SavedFrame.h"
#include "platform/qt/WindowCloseEvent.h"
#include "prefs/WindowFramePrefs.h"
#include "sheet/CTableau.h"
#include "texts/TextFenetre.h"
#include "view3d/qt/WindGraph3D.h"

namespace {

// Starting size; Event_Open then applies the frame kept from the previous palette.
constexpr int kDesignWidth = 306;
constexpr int kDesignHeight = 442;
constexpr int kMinimumSide = 64;
constexpr int kMaximumSide = 32000;
constexpr int kLabelColumnWidth = 200;
// The layout's font size, in the pixels its other sizes are given in.
constexpr int kFontPixelSize = 12;

constexpr int kLabelColumn = 0;
constexpr int kTextColumn = 1;
constexpr int kIndexColumn = 2;
// Marks heading rows in the hidden index column. IsHeadingRow compares against it, and in
// ListeCaract_CellAction toInt turns it into -1, which the range check refuses.
const QString kHeadingIndex = QStringLiteral("-1");
// The palette's frame, kept from one palette to the next.
const SavedFrame kSavedFrame{PrefCaractLeft, PrefCaractTop, PrefCaractHeight, PrefCaractWidth};

// A list cell that can be selected but not edited: labels, headings and indexes.
QTableWidgetItem* ReadOnlyItem(const QString& text)
{
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

} // namespace

caracteristics::caracteristics(QWidget* owner, QMdiArea* frame) : QWidget(owner, Qt::Tool), frame_(frame)
{
  setWindowTitle(QString::fromStdString(TextFenetre::Caracteristiques()));
  setAttribute(Qt::WA_DeleteOnClose);
  setMinimumSize(kMinimumSide, kMinimumSide);
  setMaximumSize(kMaximumSide, kMaximumSide);
  resize(kDesignWidth, kDesignHeight);
  // Event_Open comes last, so the kept frame replaces the design size set just above.
  CreateList();
  AddMenuHandlers();
  Event_Open();
}

caracteristics::~caracteristics() = default;

void caracteristics::CreateList()
{
  list_ = new QTableWidget(0, 3, this);
  list_->setObjectName("ListeCaract");
  QFont font = list_->font();
  font.setPixelSize(kFontPixelSize);
  list_->setFont(font);
  list_->horizontalHeader()->hide();
  list_->verticalHeader()->hide();
  // Every column is fixed, then the text column stretches, so the label column stays 200 pixels
  // and the text column takes the rest of the width.
  list_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  list_->horizontalHeader()->resizeSection(kLabelColumn, kLabelColumnWidth);
  list_->horizontalHeader()->setSectionResizeMode(kTextColumn, QHeaderView::Stretch);
  list_->setColumnHidden(kIndexColumn, true);
  list_->setShowGrid(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  list_->setSortingEnabled(false);

  delegate_ = new PaletteItemDelegate(list_);
  // Keys reach ListeCaract_CellKeyDown before the view's own handling; a true result swallows
  // them.
  delegate_->SetKeyHandler([this](int row, int column, const QString& key, bool shift) {
    return ListeCaract_CellKeyDown(row, column, key, shift);
  });
  list_->setItemDelegate(delegate_);
  // Filling the list blocks the list's signals: only an edit reaches here.
  connect(list_, &QTableWidget::itemChanged, this,
          [this](QTableWidgetItem* item) { ListeCaract_CellAction(item->row(), item->column()); });
}

void caracteristics::AddMenuHandlers()
{
  handlers_.Add(Command::OptionsCalcul, [this] { return _OptionsCalcul_Action(); });
  handlers_.Add(Command::OptionsGraphique, [this] { return _OptionsGraphique_Action(); });
}

void caracteristics::Event_Open()
{
  kSavedFrame.ApplyTo(*this);
}

void caracteristics::StoreFrame() const
{
  kSavedFrame.StoreFrom(*this);
}

void caracteristics::resizeEvent(QResizeEvent* event)
{
  QWidget::resizeEvent(event);
  // One pixel outside the top-left corner, the same distance inside the other two.
  list_->setGeometry(-1, -1, width(), height());
}

QLineEdit* caracteristics::Editor() const
{
  return delegate_->OpenEditor();
}

void caracteristics::GetCell(std::shared_ptr<CCellule> cell, std::shared_ptr<CTableau> sheet)
{
  // An edit still open belongs to the cell listed now, never to the one coming.
  delegate_->EndEdit();
  pTableau = std::move(sheet);
  myCell = std::move(cell);
  ClearList();
  if (myCell && myCell->IsShape()) FillList(*myCell);
}

void caracteristics::ClearList()
{
  const QSignalBlocker noEdits(list_);
  list_->clearSpans();
  list_->setRowCount(0);
}

void caracteristics::FillList(const CCellule& cell)
{
  const QSignalBlocker noEdits(list_);
  const std::vector<PaletteRow> rows = ListParameterRows(cell);
  // Rows are sized first; each row then gets all three items, a heading's text item empty and
  // read-only.
  list_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const PaletteRow& row = rows[static_cast<std::size_t>(r)];
    QTableWidgetItem* label = ReadOnlyItem(QString::fromStdString(row.label));
    QTableWidgetItem* text = nullptr;
    if (row.IsHeading()) {
      QFont bold = label->font();
      bold.setBold(true);
      label->setFont(bold);
      text = ReadOnlyItem(QString());
      // The heading is wider than the label column; its text cell stays empty, so it may
      // run over it.
      list_->setSpan(r, kLabelColumn, 1, 2);
    } else {
      text = new QTableWidgetItem(QString::fromStdString(row.text));
      text->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    }
    list_->setItem(r, kLabelColumn, label);
    list_->setItem(r, kTextColumn, text);
    // For example, a parameter at index 4 stores "4" here, while a heading row stores "-1".
    list_->setItem(r, kIndexColumn,
                   ReadOnlyItem(row.IsHeading() ? kHeadingIndex : QString::number(row.index)));
  }
}

bool caracteristics::IsHeadingRow(int row) const
{
  const QTableWidgetItem* index = list_->item(row, kIndexColumn);
  // A row with no index item, such as -1 or one past the last row, counts as no heading.
  return index != nullptr && index->text() == kHeadingIndex;
}

void caracteristics::ListeCaract_CellAction(int row, int column)
{
  // Without a cell an edit has nowhere to go, so the list is emptied and nothing stays editable.
  if (!myCell) {
    ClearList();
    return;
  }
  const QTableWidgetItem* indexItem = list_->item(row, kIndexColumn);
  const QTableWidgetItem* edited = list_->item(row, column);
  if (indexItem == nullptr || edited == nullptr) return;
  bool isNumber = false;
  const int i = indexItem->text().toInt(&isNumber);
  // The index must fit both NbVal and the Text vector; for example, index 5 with NbVal 5 is
  // refused.
  if (!isNumber || i < 0 || i >= myCell->NbVal || static_cast<std::size_t>(i) >= myCell->Text.size()) return;
  // The text alone: the cell's values and flags wait for the sheet's next calculation. A
  // cell always comes with its sheet.
  if (pTableau) pTableau->SetParameterTextOnly(*myCell, i, edited->text().toStdString());
}

bool caracteristics::ListeCaract_CellKeyDown(int row, int column, const QString& key, bool shift)
{
  using PaletteNavigation::Move;
  const Move move = PaletteNavigation::MoveForKey(key.toStdString(), shift);
  if (move == Move::None) return false;
  // For example, Tab on row 2 of 5 rows, where row 3 is a heading, goes to row 4; the column stays
  // the one being edited.
  StartEditing(
      PaletteNavigation::TargetRow(row, list_->rowCount(), move, [this](int r) { return IsHeadingRow(r); }),
      column);
  return true;
}

void caracteristics::StartEditing(int row, int column)
{
  // Committing first lets the old edit's itemChanged reach ListeCaract_CellAction with the row it
  // was opened on.
  delegate_->EndEdit();
  QTableWidgetItem* item = list_->item(row, column);
  // For example, an empty list makes TargetRow give row 1, which has no item, so nothing opens.
  if (item == nullptr) return;
  list_->setCurrentItem(item);
  list_->editItem(item);
}

void caracteristics::Event_EnableMenuItems(MenuItemStates& items)
{
  if (!pTableau) return;
  items.SetEnabled(Command::OptionsGraphique, true);
  items.SetEnabled(Command::OptionsCalcul, true);
}

bool caracteristics::_OptionsCalcul_Action()
{
  if (pTableau) pTableau->Calcul();
  return true;
}

bool caracteristics::_OptionsGraphique_Action()
{
  if (pTableau) {
    // The sheet's minimum and maximum are scanned before the 3-D view opens on it.
    pTableau->ScanMinMax();
    WindGraph3D::Open(pTableau, frame_);
  }
  return true;
}

bool caracteristics::Event_CancelClose(bool)
{
  StoreFrame();
  return false;
}

void caracteristics::Event_Close()
{
  StoreFrame();
  // An edit in progress is kept in its cell; then the palette lets go of the cell and its sheet.
  delegate_->EndEdit();
  myCell.reset();
  pTableau.reset();
  closed_ = true;
}

void caracteristics::closeEvent(QCloseEvent* event)
{
  TakeCloseEvent(*this, event);
}
