#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The column width and row height typed in the document options dialog.
namespace OptionDocSize {

struct Range
{
  std::int64_t low;
  std::int64_t high;
  // What a refused text gives.
  std::int64_t fallback;
};

inline constexpr Range kColumnWidth{20, 300, 80};
inline constexpr Range kRowHeight{10, 100, 20};

// The whole number a text gives: digits, spaces dropped (Module1::NormaliseEntier), within
// the range, both ends included. None for anything else: no digit at all, a sign, a decimal
// point, a letter, or a number out of range, however many digits it has.
std::optional<std::int64_t> Read(std::string text, const Range& range);

} // namespace OptionDocSize
