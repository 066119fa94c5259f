#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// What a start hands over to the program already running on its display: the document it was
// started with, as the file system's bytes, or none (the running frame is only brought
// forward). On the socket: "CBN1", 'D' and the path's length (4 bytes, little-endian) and
// bytes, or "CBN1" and 'N'. The running program answers kTaken once it has the request.
struct HandOverRequest
{
  std::optional<std::string> document;

  // The longest path handed over, as Linux limits a path.
  static constexpr std::size_t kLongestPath = 4096;
  static constexpr std::size_t kLongestMessage = 9 + kLongestPath;
  static constexpr char kTaken = 'K';

  // The request for a start with document: a relative path taken from workingFolder, whose
  // bytes stay as they are. None when the path cannot be handed over (empty, holding a null
  // byte, too long, or relative with no working folder known): that start runs alone.
  static std::optional<HandOverRequest> ForStart(const std::optional<std::string>& document,
                                                 std::string_view workingFolder);

  std::string Encoded() const;

  friend bool operator==(const HandOverRequest&, const HandOverRequest&) = default;
};
