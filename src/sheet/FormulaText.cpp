#include "sheet/FormulaText.h"

#include <algorithm>

namespace {

// Gathers up to the bracket that brings the depth back to 0, or to the end of s.
std::string_view ReadBracketed(std::string_view s, std::int64_t& pos, int depth)
{
  const std::size_t start = static_cast<std::size_t>(std::max<std::int64_t>(pos, 0));
  std::size_t i = start;
  for (; i < s.size(); ++i) {
    if (s[i] == '(') {
      ++depth;
    } else if (s[i] == ')' && --depth == 0) {
      break;
    }
  }
  pos = static_cast<std::int64_t>(i) + 1;
  return start < s.size() ? s.substr(start, i - start) : std::string_view();
}

} // namespace

namespace FormulaText {

std::string_view ReadGroup(std::string_view s, std::int64_t& pos)
{
  return ReadBracketed(s, pos, 1);
}

std::string_view ReadCall(std::string_view s, std::int64_t& pos)
{
  return ReadBracketed(s, pos, 0);
}

} // namespace FormulaText
