#pragma once

#include <QValidator>

#include "dialogs/Utf8ByteLimitValidator.h"

// Keeps a line edit's text on one line and within a number of bytes of UTF-8. The field
// would take a pasted or dropped line break and show it as a space, while the cell would
// keep the break itself; here it becomes that space (see LineBreaks), so the text stored is
// the text seen. Then the byte limit of Utf8ByteLimitValidator applies.
class OneLineValidator : public QValidator
{
  Q_OBJECT

public:
  OneLineValidator(qsizetype maxBytes, QObject* parent);

  State validate(QString& input, int& pos) const override;

  // Turns the line breaks of input into spaces; pos stays after the same character.
  static void JoinLines(QString& input, int& pos);

private:
  Utf8ByteLimitValidator bytes_;
};
