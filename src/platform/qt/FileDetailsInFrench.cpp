#include "platform/qt/FileDetailsInFrench.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>
#include <algorithm>

#include "platform/qt/ToolkitTranslations.h"

namespace {

// The file model's columns.
constexpr int kNameColumn = 0;
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

QString SizeText(qint64 bytes)
{
  return ToolkitLocale().formattedDataSize(bytes);
}

QString DateText(const QDateTime& date)
{
  return ToolkitLocale().toString(date, QLocale::ShortFormat);
}

// A column made at least as wide as wanted; returns the width it took.
int FitColumn(QTreeView& view, int column, int wanted)
{
  const int before = view.header()->sectionSize(column);
  if (before >= wanted) return 0;
  view.header()->resizeSection(column, wanted);
  return wanted - before;
}

// The width a cell's text takes, with room for the cell's margins.
int CellWidth(const QTreeView& view, const QString& text)
{
  return view.fontMetrics().horizontalAdvance(text + "  ");
}

} // namespace

void FileDetailsInFrench::Install(QFileDialog& dialog)
{
  dialog.setProxyModel(new FileDetailsInFrench);
  // The toolkit sizes these columns for its English texts: "298 octets", the year of a
  // date and the heading "Dernière modification" would not show. The wide name column
  // gives up what they take, so that the list still fits the dialog.
  if (auto* view = dialog.findChild<QTreeView*>("treeView")) {
    const int sizeWidth =
        std::max(CellWidth(*view, SizeText(1023 * 1024 + 1023)), CellWidth(*view, SizeText(999)));
    const int dateWidth = std::max(CellWidth(*view, DateText(QDateTime(QDate(2000, 12, 28), QTime(20, 58)))),
                                   view->header()->sectionSizeHint(kDateColumn));
    const int taken = FitColumn(*view, kSizeColumn, sizeWidth) + FitColumn(*view, kDateColumn, dateWidth);
    QHeaderView* header = view->header();
    header->resizeSection(kNameColumn, std::max(header->sectionSize(kNameColumn) / 2,
                                                header->sectionSize(kNameColumn) - taken));
  }
}

QVariant FileDetailsInFrench::data(const QModelIndex& index, int role) const
{
  const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
  if (role != Qt::DisplayRole || files == nullptr) return QIdentityProxyModel::data(index, role);
  const QModelIndex file = mapToSource(index);
  switch (index.column()) {
  case kSizeColumn:
    // A folder shows no size.
    if (files->isDir(file)) break;
    return SizeText(files->size(file));
  case kDateColumn:
    return DateText(files->lastModified(file));
  default:
    break;
  }
  return QIdentityProxyModel::data(index, role);
}
