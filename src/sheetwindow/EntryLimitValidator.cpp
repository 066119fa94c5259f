#include "sheetwindow/EntryLimitValidator.h"

#include <algorithm>

#include "dialogs/OneLineValidator.h"

namespace {

// UTF-16 units of the character that ends just before end: a surrogate pair is one.
qsizetype UnitsBefore(const QString& text, qsizetype end)
{
  return end >= 2 && text.at(end - 1).isLowSurrogate() && text.at(end - 2).isHighSurrogate() ? 2 : 1;
}

// Removes up to count whole characters ending at end, going back no further than start.
qsizetype RemoveCharacters(QString& text, qsizetype start, qsizetype& end, qsizetype count)
{
  qsizetype removed = 0;
  while (removed < count && end > start) {
    const qsizetype units = UnitsBefore(text, end);
    text.remove(end - units, units);
    end -= units;
    ++removed;
  }
  return removed;
}

} // namespace

EntryLimitValidator::EntryLimitValidator(QObject* parent) : QValidator(parent), bytes_(kMaxBytes, this) {}

qsizetype EntryLimitValidator::Characters(const QString& text)
{
  qsizetype count = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (!(text.at(i).isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate())) ++count;
  }
  return count;
}

QValidator::State EntryLimitValidator::validate(QString& input, int& pos) const
{
  // Line breaks first: CR LF counts as the one character it becomes.
  OneLineValidator::JoinLines(input, pos);
  qsizetype excess = Characters(input) - std::max(kMaxCharacters, wholeCharacters_);
  if (excess > 0) {
    // What was just typed or pasted ends at the cursor: its tail goes first.
    qsizetype cursor = pos;
    excess -= RemoveCharacters(input, 0, cursor, excess);
    pos = static_cast<int>(cursor);
    if (excess > 0) {
      qsizetype end = input.size();
      RemoveCharacters(input, cursor, end, excess);
    }
  }
  return bytes_.validate(input, pos);
}
