/*
 * Joins a field's lines by LineBreaks::ToSpaces, moving the cursor with the text, then lets the
 * byte-limit validator decide the state.
 */
#include "dialogs/OneLineValidator.h"

#include "sheet/LineBreaks.h"

namespace {

QString Joined(const QString& text)
{
  return QString::fromStdString(LineBreaks::ToSpaces(text.toStdString()));
}

} // namespace

OneLineValidator::OneLineValidator(qsizetype maxBytes, QObject* parent)
    : QValidator(parent), bytes_(maxBytes, this)
{
}

void OneLineValidator::JoinLines(QString& input, int& pos)
{
  if (!input.contains(QLatin1Char('\r')) && !input.contains(QLatin1Char('\n'))) return;
  // Only the text before the cursor is converted, so pos lands after the same character even if
  // joining changes the length.
  pos = static_cast<int>(Joined(input.left(pos)).size());
  input = Joined(input);
}

QValidator::State OneLineValidator::validate(QString& input, int& pos) const
{
  JoinLines(input, pos);
  return bytes_.validate(input, pos);
}
