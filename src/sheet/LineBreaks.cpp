#include "sheet/LineBreaks.h"

namespace LineBreaks {

std::size_t After(std::string_view text, std::size_t pos)
{
  if (pos >= text.size()) return pos;
  if (text[pos] == '\n') return pos + 1;
  if (text[pos] != '\r') return pos;
  ++pos;
  return pos < text.size() && text[pos] == '\n' ? pos + 1 : pos;
}

std::string ToSpaces(std::string_view text)
{
  std::string joined;
  joined.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t next = After(text, pos);
    if (next != pos) {
      joined += ' ';
      pos = next;
    } else {
      joined += text[pos++];
    }
  }
  return joined;
}

} // namespace LineBreaks
