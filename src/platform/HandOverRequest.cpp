#include "platform/HandOverRequest.h"

#include <cstdint>

std::optional<HandOverRequest> HandOverRequest::ForStart(const std::optional<std::string>& document,
                                                         std::string_view workingFolder)
{
  if (!document) return HandOverRequest{};
  std::string path = *document;
  if (!path.starts_with('/')) {
    if (!workingFolder.starts_with('/')) return std::nullopt;
    path = std::string(workingFolder) + (workingFolder.ends_with('/') ? "" : "/") + path;
  }
  if (document->empty() || path.find('\0') != std::string::npos || path.size() > kLongestPath)
    return std::nullopt;
  return HandOverRequest{path};
}

std::string HandOverRequest::Encoded() const
{
  std::string message = "CBN1";
  if (!document) return message + 'N';
  message += 'D';
  const auto length = static_cast<std::uint32_t>(document->size());
  for (int shift = 0; shift < 32; shift += 8)
    message += static_cast<char>((length >> shift) & 0xFF);
  return message + *document;
}
