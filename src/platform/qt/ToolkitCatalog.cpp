#include "platform/qt/ToolkitCatalog.h"

#include <cstring>

QString ToolkitCatalog::translate(const char* context, const char* sourceText, const char* disambiguation,
                                  int n) const
{
  QString text = QTranslator::translate(context, sourceText, disambiguation, n);
  if (text.isEmpty() && context != nullptr && std::strcmp(context, "QAbstractFileIconProvider") == 0)
    text = QTranslator::translate("QFileDialog", sourceText, disambiguation, n);
  return text;
}
