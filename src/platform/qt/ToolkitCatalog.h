#pragma once

#include <QTranslator>

// The toolkit's own catalog of French texts, with one gap filled: the file dialogs ask the
// names of their Type column ("Folder", "Drive", "File") in the context of the file icon
// provider, which the catalogs of this toolkit version do not have; the same texts are in
// the catalog under the file dialog's context, where earlier versions asked for them.
class ToolkitCatalog final : public QTranslator
{
public:
  using QTranslator::QTranslator;

  QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                    int n = -1) const override;
};
