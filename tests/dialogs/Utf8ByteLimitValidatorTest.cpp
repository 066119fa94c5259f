#include <gtest/gtest.h>

#include <QLineEdit>

#include "dialogs/Utf8ByteLimitValidator.h"

// What a line edit keeps of a text typed or pasted into it, at a limit of 8 bytes.
TEST(Utf8ByteLimitValidator, KeepsWholeCharactersWithinTheLimit)
{
  struct Case
  {
    const char* name;
    QString before; // text already there, cursor at its end unless cursor >= 0
    int cursor;
    QString inserted;
    QString kept;
  };
  const QString smile = QString::fromUtf8("\U0001F600"); // 4 bytes, two UTF-16 units
  const QString euro = QString::fromUtf8("\u20ac");      // 3 bytes
  const QString e = QString::fromUtf8("\u00e9");         // 2 bytes
  const Case cases[] = {
      {"fits", "", -1, "abcdefgh", "abcdefgh"},
      {"too long a paste", "", -1, "abcdefghij", "abcdefgh"},
      {"a 2-byte character over the limit", "abcdefg", -1, e, "abcdefg"},
      {"a 3-byte character that fits", "abcde", -1, euro, "abcde" + euro},
      {"a 3-byte character over the limit", "abcdef", -1, euro, "abcdef"},
      {"a surrogate pair is never split", "abcde", -1, smile, "abcde"},
      {"a surrogate pair that fits", "abcd", -1, smile + "x", "abcd" + smile},
      {"typed in the middle of a full text", "abcdefgh", 2, "XY", "abcdefgh"},
      {"pasted in the middle", "abcdef", 3, "XYZ", "abcXYdef"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QLineEdit edit;
    edit.setValidator(new Utf8ByteLimitValidator(8, &edit));
    edit.setText(c.before);
    if (c.cursor >= 0) edit.setCursorPosition(c.cursor);
    edit.insert(c.inserted);
    EXPECT_EQ(edit.text(), c.kept);
    EXPECT_LE(Utf8ByteLimitValidator::Utf8Bytes(edit.text()), 8);
  }
}

// A text given whole keeps its beginning.
TEST(Utf8ByteLimitValidator, CutsTheEndOfATextGivenWhole)
{
  QLineEdit edit;
  edit.setValidator(new Utf8ByteLimitValidator(4, &edit));
  edit.setText(QString::fromUtf8("a\u00e9\u00e9"));
  EXPECT_EQ(edit.text(), QString::fromUtf8("a\u00e9"));
}
