#pragma once

#include <QValidator>

#include "dialogs/Utf8ByteLimitValidator.h"
#include "sheet/DocumentWriter.h"

// The entry field's limits on typing: one line (a line break becomes a space, see
// OneLineValidator), at most 100 characters and at most 255 bytes of UTF-8 (what a document
// stores of a text). Only what is typed or pasted into the field is cut, as the toolkit's
// length limit would; a longer text given to the field whole (a formula read from a
// document) stays whole, and typing never makes the text longer than that one.
class EntryLimitValidator : public QValidator
{
  Q_OBJECT

public:
  static constexpr qsizetype kMaxCharacters = 100;
  static constexpr qsizetype kMaxBytes = DocumentWriter::kMaxTextBytes;

  explicit EntryLimitValidator(QObject* parent);

  State validate(QString& input, int& pos) const override;
  // The field validates texts given to it whole too: call this first for such a text, so
  // that it keeps every character.
  void AllowWhole(const QString& text) { wholeCharacters_ = Characters(text); }

  // Characters (code points, as a person counts them) of text.
  static qsizetype Characters(const QString& text);

private:
  Utf8ByteLimitValidator bytes_;
  // The length of the last text given whole, which may pass the limit.
  qsizetype wholeCharacters_ = 0;
};
