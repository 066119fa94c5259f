#include "dialogs/OptionDocSize.h"

#include <charconv>
#include <system_error>

#include "sheet/Module1.h"

namespace OptionDocSize {

std::optional<std::int64_t> Read(std::string text, const Range& range)
{
  if (!Module1::NormaliseEntier(text) || text.empty()) return std::nullopt;
  // Leading zeros do not count; a value too large for 64 bits is out of range like any other.
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < static_cast<std::uint64_t>(range.low) || value > static_cast<std::uint64_t>(range.high))
    return std::nullopt;
  return static_cast<std::int64_t>(value);
}

} // namespace OptionDocSize
