#pragma once

#include <QValidator>

// Keeps a line edit's text within a number of bytes of UTF-8 (what a document can store of
// a text), cut at whole characters as a document cuts it. Like a length limit, it keeps
// only as much of what was just typed or pasted (the characters before the cursor) as
// fits; a text given whole that is too long loses its end.
class Utf8ByteLimitValidator : public QValidator
{
  Q_OBJECT

public:
  Utf8ByteLimitValidator(qsizetype maxBytes, QObject* parent);

  State validate(QString& input, int& pos) const override;

  // The UTF-8 length of text.
  static qsizetype Utf8Bytes(const QString& text);

private:
  qsizetype maxBytes_;
};
