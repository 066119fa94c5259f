#include "dialogs/Utf8ByteLimitValidator.h"

#include <string_view>

#include "sheet/DocumentWriter.h"

namespace {

// The UTF-16 units of the longest start of text within maxBytes of UTF-8, cut where a
// document cuts a text: after the last whole character. A lone surrogate is one unit
// either way, written as the 3-byte replacement character.
qsizetype UnitsWithin(const QString& text, qsizetype maxBytes)
{
  const QByteArray bytes = text.toUtf8();
  const std::size_t kept = DocumentWriter::StoredLength(std::string_view(bytes.constData(), bytes.size()),
                                                        static_cast<std::size_t>(maxBytes));
  return QString::fromUtf8(bytes.constData(), static_cast<qsizetype>(kept)).size();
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
  if (Utf8Bytes(input) <= maxBytes_) return Acceptable;
  // What was just typed or pasted ends at the cursor: it loses its tail first, and keeps
  // what fits beside the text after the cursor.
  const QString before = input.left(pos);
  const QString after = input.mid(pos);
  const qsizetype room = maxBytes_ - Utf8Bytes(after);
  if (room >= 0) {
    const qsizetype kept = UnitsWithin(before, room);
    input = before.left(kept) + after;
    pos = static_cast<int>(kept);
  } else {
    // The text after the cursor alone is too long (a text given whole): its end goes.
    input = after.left(UnitsWithin(after, maxBytes_));
    pos = 0;
  }
  return Acceptable;
}
