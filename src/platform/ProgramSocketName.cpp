#include "platform/ProgramSocketName.h"

#include <algorithm>

namespace {

// Letters, digits, '.' and '-' as they are; any other byte, '_' included, as "_" and two hex
// digits, so that two names never meet.
std::string Escaped(std::string_view text)
{
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                       (byte >= '0' && byte <= '9') || byte == '.' || byte == '-';
    if (plain) {
      escaped += c;
    } else {
      escaped += '_';
      escaped += kHex[byte >> 4];
      escaped += kHex[byte & 0xF];
    }
  }
  return escaped;
}

bool AllDigits(std::string_view text)
{
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "[host]:display[.screen]": the server is the host and the display number; the screen is
// one of its screens, and "unix" the local host spelt out. What does not read so is named
// whole, after a '.' where the others have a '-'.
std::string XServerName(std::string_view display)
{
  const std::size_t colon = display.rfind(':');
  std::string_view host = display.substr(0, colon == std::string_view::npos ? 0 : colon);
  std::string_view number = colon == std::string_view::npos ? "" : display.substr(colon + 1);
  number = number.substr(0, number.find('.'));
  if (!AllDigits(number)) return "cubenor-x11." + Escaped(display);
  if (host == "unix") host = {};
  // The number never holds '-': the last one parts it from the host.
  return "cubenor-x11-" + (host.empty() ? "" : Escaped(host) + "-") + std::string(number);
}

} // namespace

std::optional<std::string> ProgramSocketName(std::string_view platform, std::string_view display)
{
  if (platform == "xcb") return XServerName(display);
  if (platform.starts_with("wayland")) return "cubenor-wayland-" + Escaped(display);
  return std::nullopt;
}
