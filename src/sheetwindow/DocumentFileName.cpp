/*
 * Tells whether a name ends with ".cbn", lowering only ASCII capitals in the name, so "A.CBN"
 * matches and other bytes must match exactly; WithExtension appends ".cbn" otherwise, so "A.txt"
 * becomes "A.txt.cbn".
 */
#include "sheetwindow/DocumentFileName.h"

#include <algorithm>

namespace DocumentFileName {

namespace {

char AsciiLower(char c)
{
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool HasExtension(std::string_view name)
{
  if (name.size() < kExtension.size()) return false;
  const std::string_view ending = name.substr(name.size() - kExtension.size());
  return std::equal(ending.begin(), ending.end(), kExtension.begin(),
                    [](char a, char b) { return AsciiLower(a) == b; });
}

std::string WithExtension(std::string_view name)
{
  std::string named(name);
  if (!HasExtension(name)) named += kExtension;
  return named;
}

} // namespace DocumentFileName
