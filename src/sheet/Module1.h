#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Letters, digits, number texts typed by the user, and the coded error messages.
namespace Module1 {

// Text order, bounds included, for texts that are not one character long.
bool BetweenInTextOrder(std::string_view c, std::string_view low, std::string_view high);

// The whole text compared with "a".."z" or "A".."Z" (byte order, bounds included):
// exactly the 26 unaccented letters for one character; the empty text fails. The formula
// engine asks about one character at a time, so that case stays inline.
inline bool EstLettre(std::string_view c)
{
  if (c.size() != 1) return BetweenInTextOrder(c, "a", "z") || BetweenInTextOrder(c, "A", "Z");
  return (c[0] >= 'a' && c[0] <= 'z') || (c[0] >= 'A' && c[0] <= 'Z');
}
// The whole text compared with "0".."9".
inline bool EstChiffre(std::string_view c)
{
  if (c.size() != 1) return BetweenInTextOrder(c, "0", "9");
  return c[0] >= '0' && c[0] <= '9';
}

// Checks a decimal number text and rewrites it canonically: spaces dropped, one leading
// sign at most, one separator at most, written as a comma. On refusal s is unchanged.
bool NormaliseNombre(std::string& s);
// Checks a whole number text (digits and spaces) and drops the spaces; s unchanged on refusal.
bool NormaliseEntier(std::string& s);

// The text of a coded error message: 1 bad value, 2 file not written, 3 unknown cell in a
// document, anything else the general text.
std::string MsgErreurText(std::int64_t code);
// Shows the coded error message modally through the installed message sink.
void MsgErreur(std::int64_t code);

} // namespace Module1
