#pragma once

#include <QIdentityProxyModel>

class QFileDialog;

// What a file dialog lists, with the size and date columns in French. The toolkit's file
// model formats them in the system's language, whatever the language of its own texts:
// "298 bytes" and "13 Dec" beside French words under the C locale. Every other column and
// role is the model's own.
class FileDetailsInFrench final : public QIdentityProxyModel
{
public:
  using QIdentityProxyModel::QIdentityProxyModel;

  // Shows dialog's files through a new proxy, the size and date columns wide enough for
  // their French texts. The dialog must be the toolkit's own, not the system's.
  static void Install(QFileDialog& dialog);

  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};
