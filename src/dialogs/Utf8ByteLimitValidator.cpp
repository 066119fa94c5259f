#include "dialogs/Utf8ByteLimitValidator.h"

namespace {

// The UTF-8 bytes and UTF-16 units of the character that ends just before end.
struct CharacterSize
{
  qsizetype bytes;
  qsizetype units;
};

CharacterSize CharacterBefore(const QString& text, qsizetype end)
{
  const QChar last = text.at(end - 1);
  if (last.isLowSurrogate() && end >= 2 && text.at(end - 2).isHighSurrogate()) return {4, 2};
  const char16_t unit = last.unicode();
  if (unit < 0x80) return {1, 1};
  if (unit < 0x800) return {2, 1};
  return {3, 1}; // a lone surrogate is written as the 3-byte replacement character
}

// Removes whole characters ending at end, going backwards, until at least excess bytes are
// gone or start is reached; returns the bytes removed and moves end back.
qsizetype RemoveBefore(QString& text, qsizetype start, qsizetype& end, qsizetype excess)
{
  qsizetype removed = 0;
  while (removed < excess && end > start) {
    const CharacterSize size = CharacterBefore(text, end);
    text.remove(end - size.units, size.units);
    end -= size.units;
    removed += size.bytes;
  }
  return removed;
}

} // namespace

Utf8ByteLimitValidator::Utf8ByteLimitValidator(qsizetype maxBytes, QObject* parent)
    : QValidator(parent), maxBytes_(maxBytes)
{
}

qsizetype Utf8ByteLimitValidator::Utf8Bytes(const QString& text)
{
  return text.toUtf8().size();
}

QValidator::State Utf8ByteLimitValidator::validate(QString& input, int& pos) const
{
  qsizetype excess = Utf8Bytes(input) - maxBytes_;
  if (excess <= 0) return Acceptable;
  // What was just typed or pasted ends at the cursor: drop its tail first.
  qsizetype cursor = pos;
  excess -= RemoveBefore(input, 0, cursor, excess);
  pos = static_cast<int>(cursor);
  if (excess > 0) {
    qsizetype end = input.size();
    RemoveBefore(input, cursor, end, excess);
  }
  return Acceptable;
}
